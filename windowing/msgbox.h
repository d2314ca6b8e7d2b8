#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace platform {

// The windowing system's message-box style and result numbers, which the game's
// code and its tests speak.
inline constexpr int MB_OK = 0;
inline constexpr int MB_YESNO = 4;
inline constexpr int MB_ICONQUESTION = 32;
inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

inline constexpr const char* AppTitle = "Corvelle";

// Every message box of the program goes through one of these, so tests can
// answer them without a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal. An empty caption means the application title. Returns IDOK, IDYES or IDNO.
    int MsgBox(const QString& text, int style = MB_OK, const QString& caption = QString());

    // A box with no window of ours under it is centred on outer, the outer
    // rectangle of another copy's window, where windows have places; a null
    // rectangle centres it on the screen.
    void CentreOn(const QRect& outer) { centreOn_ = outer; }

protected:
    virtual int show(const QString& text, int style, const QString& caption) = 0;
    const QRect& centreOn() const { return centreOn_; }

private:
    QRect centreOn_;
};

// Real QMessageBox, over the active window.
class QtMessageBoxes : public MessageBoxes {
protected:
    int show(const QString& text, int style, const QString& caption) override;
};

} // namespace platform
