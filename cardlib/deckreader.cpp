/*
 * Turns a deck file into painted card faces while holding it to DeckLimits. PaintDeckFaces drives
 * the work: ReadDeckDocument yields the SVG text, inflated if need be, DeckDocumentIsSafe weighs
 * it as a graph of elements, and only a text that passes reaches the renderer, which paints card
 * after card. Failure travels as an empty document, a false or an array of null images, with no
 * message. Nothing is kept between calls, and the stop flag is looked at between steps, not inside
 * them.
 */
#include "cardlib/deck.h"

#include "cardlib/render.h"
#include "files/files.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLatin1String>
#include <QPainter>
#include <QRectF>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <vector>

#include <unistd.h>
#include <zlib.h>

namespace vbcards {
namespace {

// The deck's element for card code 1..52: "1_club" ... "king_spade".
QString DeckElement(int code)
{
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    static const char* const courts[] = {"jack", "queen", "king"};
    // Codes run suit by suit, thirteen to a suit: code 24 has rank 23 % 13 + 1 = 11 and suit 23 /
    // 13 = 1, hence "jack_diamond".
    const int rank = (code - 1) % 13 + 1;
    const QString suit = QLatin1String(suits[(code - 1) / 13]);
    if (rank > 10)
        return QLatin1String(courts[rank - 11]) + u'_' + suit;
    return QString::number(rank) + u'_' + suit;
}

} // namespace

QByteArray ReadDeckDocument(const QString& path, const DeckLimits& limits)
{
    // A link the player made in their data folder is theirs to follow; a FIFO or
    // a device is no deck, and the open must not wait for one.
    const int fd = files::OpenForReading(path, files::Links::Follow);
    if (fd < 0)
        return {};
    QFile file;
    // QFile takes over the descriptor only when this succeeds; from then on it is closed on every
    // return, while a failure leaves that to the code here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    if (file.size() > limits.maxDocumentBytes)
        return {};
    // Asking for one byte more than allowed tells a file exactly at the limit from a longer one,
    // even if it grew after the size check.
    const QByteArray raw = file.read(limits.maxDocumentBytes + 1);
    if (raw.size() > limits.maxDocumentBytes)
        return {};
    if (!raw.startsWith("\x1f\x8b"))
        return raw;

    // Inflated here rather than by the renderer, which would inflate any amount.
    z_stream zs{};
    // 15 is zlib's largest window; adding 16 makes it accept a gzip wrapper and nothing else.
    if (inflateInit2(&zs, 15 + 16) != Z_OK)
        return {};
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    zs.avail_in = static_cast<uInt>(raw.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype done = out.size();
        // The buffer gets 64 KiB, then doubles: 64, 128, 256 KiB and so on, but never beyond one
        // byte over the limit. Once that byte is filled, room is 0 and the loop ends with a
        // document the check below refuses.
        const qsizetype room = qMin<qsizetype>(qMax<qsizetype>(done, 64 * 1024), limits.maxDocumentBytes + 1 - done);
        if (room <= 0)
            break;
        out.resize(done + room);
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + done);
        zs.avail_out = static_cast<uInt>(room);
        status = inflate(&zs, Z_NO_FLUSH);
        // avail_out is what inflate left unfilled, so this cuts the buffer back to real output and
        // the next round appends right after it.
        out.resize(done + room - zs.avail_out);
    }
    inflateEnd(&zs);
    // A file cut short ends the loop with another status than Z_STREAM_END, so half a document is
    // never returned.
    if (status != Z_STREAM_END || out.size() > limits.maxDocumentBytes)
        return {};
    return out;
}

namespace {

struct Element {
    int parent = -1;
    std::vector<int> children;
    QString useTarget; // the id a <use> draws
    // Index of the element useTarget names, or -1 when there is none; filled in once all ids are
    // known.
    int target = -1;
};

// A reference the renderer may follow: a fragment of this document, or a picture
// carried inside it.
bool InsideDocument(QStringView name, QStringView href)
{
    // "#x" passes on a <use> but not on an <image>, and "data:" passes on an <image> alone.
    // Anything else fails, a relative file name or an empty reference included.
    if (href.startsWith(u'#'))
        return name != u"image";
    return name == u"image" && href.trimmed().startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

} // namespace

bool DeckDocumentIsSafe(const QByteArray& document, const DeckLimits& limits)
{
    // Elements are held in document order and refer to each other by index, since pointers would
    // dangle as the vector grows. `open` holds the indices of the ancestors still unclosed: its
    // last entry is the parent, its size the nesting depth.
    std::vector<Element> elements;
    QHash<QString, int> ids;
    std::vector<int> open;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (!open.empty())
                open.pop_back();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // Tested before the element is stored, so an oversized document stops the reading early
        // instead of filling memory first.
        if (static_cast<std::int64_t>(elements.size()) >= limits.maxDrawnElements
            || static_cast<int>(open.size()) >= limits.maxDepth)
            return false;
        const int index = static_cast<int>(elements.size());
        Element element;
        element.parent = open.empty() ? -1 : open.back();
        const QStringView name = xml.name();
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
            // Any prefix at all: the renderer reads more than the one it should.
            if (attribute.name() == u"href") {
                const QStringView href = attribute.value();
                if (!InsideDocument(name, href))
                    return false;
                if (name == u"use")
                    element.useTarget = href.mid(1).toString();
            } else if (attribute.name() == u"id") {
                ids.insert(attribute.value().toString(), index);
            }
        }
        if (element.parent >= 0)
            elements[element.parent].children.push_back(index);
        elements.push_back(std::move(element));
        open.push_back(index);
    }
    if (xml.hasError() || elements.empty())
        return false;
    // Waits for the end of the document because a <use> may name an id that comes later. An
    // unknown id stays -1 and adds nothing to the count.
    for (Element& element : elements) {
        if (!element.useTarget.isEmpty())
            element.target = ids.value(element.useTarget, -1);
    }

    // How many elements drawing each one draws, and how deep, every <use>
    // followed: without a limit a few nested references multiply into billions.
    // Worked out child first without recursion; a reference back into its own
    // drawing is refused.
    std::vector<std::int64_t> drawn(elements.size(), -1);
    std::vector<int> depth(elements.size(), 0);
    std::vector<char> visiting(elements.size(), 0);
    // What drawing element i leads to next: its children and, for a <use>, the element it names.
    const auto edges = [&](int i) {
        std::vector<int> next = elements[i].children;
        if (elements[i].target >= 0)
            next.push_back(elements[i].target);
        return next;
    };
    for (int root = 0; root < static_cast<int>(elements.size()); ++root) {
        if (drawn[root] >= 0)
            continue;
        std::vector<int> stack{root};
        while (!stack.empty()) {
            const int i = stack.back();
            if (drawn[i] >= 0) {
                stack.pop_back();
                continue;
            }
            // An element is met twice on the stack. The first time it is marked and its unfinished
            // successors go on top of it; by the second time they all have their totals and it can
            // be summed.
            if (!visiting[i]) {
                visiting[i] = 1;
                for (int j : edges(i)) {
                    // Marked but without a total means it is still being worked out further down
                    // the stack, so this edge closes a loop, as when a <use> names its own
                    // ancestor.
                    if (visiting[j] && drawn[j] < 0)
                        return false;
                    if (drawn[j] < 0)
                        stack.push_back(j);
                }
                continue;
            }
            // The element itself counts as one. A group of ten plain shapes draws 11; a group of
            // ten <use> elements naming it draws 1 + 10 * 12 = 121, and another such level 1 + 10
            // * 122 = 1221.
            std::int64_t total = 1;
            int deepest = 0;
            for (int j : edges(i)) {
                total += drawn[j];
                deepest = qMax(deepest, depth[j]);
            }
            if (total > limits.maxDrawnElements || deepest + 1 > limits.maxDepth)
                return false;
            drawn[i] = total;
            depth[i] = deepest + 1;
            stack.pop_back();
        }
    }
    return true;
}

Faces PaintDeckFaces(const QString& path, qreal dpr, const DeckLimits& limits, const std::atomic<bool>* stop)
{
    Faces faces;
    const auto stopped = [stop] { return stop != nullptr && stop->load(); };
    QElapsedTimer clock;
    clock.start();
    const QByteArray document = ReadDeckDocument(path, limits);
    if (document.isEmpty() || !DeckDocumentIsSafe(document, limits) || stopped())
        return faces;
    // The parsed deck, some 2 MiB, is needed for nothing else: it lives only while
    // the faces are painted.
    QSvgRenderer deck(document);
    // The clock is read after the parsing, which it cannot interrupt: a slow deck is still parsed
    // to the end and then given up. The budget covers reading and checking too.
    if (!deck.isValid() || clock.elapsed() > limits.parseBudget.count())
        return faces;
    clock.restart();
    for (int code = 1; code <= FaceCount; ++code) {
        // Giving up drops the faces already painted as well, so the caller gets no partial deck; a
        // card the deck merely lacks just stays null.
        if (stopped() || clock.elapsed() > limits.paintBudget.count())
            return {};
        const QString element = DeckElement(code);
        if (!deck.elementExists(element))
            continue;
        QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr), QImage::Format_ARGB32_Premultiplied);
        // Set before the painter starts, so that the painter works in logical units and the target
        // below is CardWidth by CardHeight at any ratio.
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter p(&image);
        deck.render(&p, element, QRectF(0, 0, CardWidth, CardHeight));
        p.end();
        faces[code - 1] = image;
    }
    // The loop tests the time before a face, so the last one is covered only here.
    if (clock.elapsed() > limits.paintBudget.count())
        return {};
    return faces;
}

} // namespace vbcards

void VbcardsPaintDeckFaces(const QString& path, qreal dpr, const vbcards::DeckLimits& limits,
                           const std::atomic<bool>* stop, vbcards::Faces* faces)
{
    *faces = vbcards::PaintDeckFaces(path, dpr, limits, stop);
}
