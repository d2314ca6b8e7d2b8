#pragma once

// The lines of a settings file as its readers and writers walk them: where each
// begins and ends, what kind it is, its name and value.

#include "settings/profileencoding.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform::ini {

// The blanks trimmed from names and values: space, the control blanks and the
// Ctrl+Z that DOS editors leave at the end of a file. CR and LF are not among them
// because they end lines before any trimming.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

template <typename View, typename Blank>
View TrimmedBy(View v, Blank blank)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && blank(v[b]))
        ++b;
    while (e > b && blank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

inline QByteArrayView Trimmed(QByteArrayView v)
{
    return TrimmedBy(v, IsBlank);
}


inline char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// Names as bytes of ASCII or as text; only ASCII letters fold.
template <typename A, typename B>
bool SameName(const A& a, const B& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(Unit(a[i])) != AsciiLower(Unit(b[i])))
            return false;
    }
    return true;
}


enum class LineKind { Blank, Comment, Section, Key, Other };

struct Line {
    qsizetype start = 0;      // first byte of the line
    qsizetype contentEnd = 0; // first byte of its ending (or the end of the data)
    qsizetype end = 0;        // first byte after its ending
    LineKind kind = LineKind::Blank;
    QByteArrayView content;   // the bytes from start to contentEnd
    QByteArrayView name;      // section or key name, trimmed
    QByteArrayView rawValue;  // everything after the key's '='
};

// Walks the lines that start in [from, to) of the data. CRLF, LF and CR each end
// a line. Indentation is skipped before a line is classified, since people indent
// hand-edited files; "  [Section]" and "  ; note" are a header and a comment.
// Line ends are found with memchr: a settings file replaced by megabytes of junk
// must not slow the start-up down.
class LineScanner {
public:
    LineScanner(QByteArrayView data, qsizetype from, qsizetype to) : data_(data), pos_(from), to_(to) {}

    std::optional<Line> next()
    {
        if (pos_ >= to_)
            return std::nullopt;
        Line line;
        line.start = pos_;
        qsizetype i = LineEnd(pos_);
        line.contentEnd = i;
        if (i < to_) {
            if (data_[i] == '\r' && i + 1 < to_ && data_[i + 1] == '\n')
                i += 2;
            else
                i += 1;
        }
        line.end = i;
        pos_ = i;
        line.content = data_.sliced(line.start, line.contentEnd - line.start);
        Classify(line);
        return line;
    }

private:
    void Classify(Line& line) const
    {
        QByteArrayView text = line.content;
        qsizetype b = 0;
        while (b < text.size() && IsBlank(text[b]))
            ++b;
        text = text.sliced(b);
        if (text.isEmpty()) {
            line.kind = LineKind::Blank;
            return;
        }
        if (text[0] == '[') {
            const qsizetype close = text.lastIndexOf(']');
            if (close > 0) {
                line.kind = LineKind::Section;
                line.name = Trimmed(text.sliced(1, close - 1));
                return;
            }
        }
        if (text[0] == ';') {
            line.kind = LineKind::Comment;
            return;
        }
        const qsizetype eq = text.indexOf('=');
        if (eq < 0) {
            line.kind = LineKind::Other;
            return;
        }
        line.kind = LineKind::Key;
        line.name = Trimmed(text.first(eq));
        line.rawValue = text.sliced(eq + 1);
    }

    qsizetype Find(char c, qsizetype from) const
    {
        const void* hit = std::memchr(data_.data() + from, c, size_t(to_ - from));
        return hit ? static_cast<const char*>(hit) - data_.data() : to_;
    }

    // The first CR or LF at or after from, or to_.
    qsizetype LineEnd(qsizetype from)
    {
        if (nextCr_ < from)
            nextCr_ = Find('\r', from);
        if (nextLf_ < from)
            nextLf_ = Find('\n', from);
        return std::min(nextCr_, nextLf_);
    }

    QByteArrayView data_;
    qsizetype pos_;
    qsizetype to_;
    qsizetype nextCr_ = -1;
    qsizetype nextLf_ = -1;
};

// A value as the reader hands it out: up to a NUL, trimmed, one pair of
// matching quotes removed.
inline QByteArrayView CookedValue(QByteArrayView raw)
{
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw = raw.first(nul);
    raw = Trimmed(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
        raw = raw.sliced(1, raw.size() - 2);
    return raw;
}

} // namespace platform::ini
