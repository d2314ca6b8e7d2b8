/*
 * Holds the latest picture and its serial in a child object of the application, which a lookup
 * reaches by remembered pointer, then by search, and makes only when both fail.
 */
#include "clipboard/gameclipboard.h"

#include <QCoreApplication>
#include <QPointer>

namespace clipboard {

namespace {

class Store : public QObject, public GameClipboard {
    Q_OBJECT
    Q_INTERFACES(clipboard::GameClipboard)
public:
    explicit Store(QObject* parent) : QObject(parent) {}

    void Leave(const QImage& picture, quint64 serial) override
    {
        held_.image = picture;
        held_.serial = serial;
    }
    // Returns a copy, so a later Leave does not change a picture already taken.
    HandedPicture Picture() const override { return held_; }

private:
    HandedPicture held_;
};

} // namespace

GameClipboard* GameClipboardOf(QCoreApplication* app)
{
    if (app == nullptr)
        return nullptr;
    // Looked up once per binary and application; a new application (a test's)
    // gets a store of its own.
    static QPointer<QObject> found;
    // The pointer turns null once its store is deleted; the parent check rejects another
    // application's store.
    if (found && found->parent() == app)
        return qobject_cast<GameClipboard*>(found.data());
    for (QObject* child : app->children()) {
        if (auto* store = qobject_cast<GameClipboard*>(child)) {
            found = child;
            return store;
        }
    }
    // The application owns and deletes it; callers must not.
    auto* store = new Store(app);
    found = store;
    return store;
}

} // namespace clipboard

#include "gameclipboard.moc"
