#pragma once

#include <QClipboard>
#include <QObject>
#include <QtGlobal>

#include <memory>

class QMimeData;

namespace platform {

// What the player last copied, in every format it was offered in, kept while the
// card library's pictures pass through the system clipboard and given back once
// a command has drawn. It is read only after someone else changed the clipboard,
// so play costs nothing extra while nobody copies.
class PlayerClipboard : public QObject {
public:
    // Beyond this, in all formats together, nothing is kept.
    static constexpr qsizetype MaxBytes = qsizetype(64) * 1024 * 1024;

    explicit PlayerClipboard(QObject* parent = nullptr);
    ~PlayerClipboard() override;

    // One command that may draw pictures. Scopes nest; the outermost gives back.
    class Command {
    public:
        explicit Command(PlayerClipboard& keeper);
        ~Command();
        Command(const Command&) = delete;
        Command& operator=(const Command&) = delete;

    private:
        PlayerClipboard& keeper_;
    };

    // A modal box or dialog inside a command: the player's clipboard is back while
    // it shows (they may paste into it, or copy something new), and what they
    // copied meanwhile is kept before drawing resumes.
    class Modal {
    public:
        explicit Modal(PlayerClipboard& keeper);
        ~Modal();
        Modal(const Modal&) = delete;
        Modal& operator=(const Modal&) = delete;

    private:
        PlayerClipboard& keeper_;
        bool paused_ = false;
    };

    // The program ends: what the player copied stays on offer after it.
    void ProgramEnds();

private:
    void Changed(QClipboard::Mode mode);
    void Begin();
    void End();
    void Keep();
    void GiveBack();

    std::unique_ptr<QMimeData> kept_; // null: the player's clipboard was empty (or too large)
    int depth_ = 0;
    bool drawing_ = false;  // inside a command and not in one of its modal boxes
    bool drawn_ = false;    // a picture was handed over since the last give-back
    bool stale_ = true;     // someone changed the clipboard since it was last kept
    bool givingBack_ = false;
};

} // namespace platform
