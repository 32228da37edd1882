#include "PlainFloors.h"

#include "BenchTiming.h"

#include "model/storage/KeyedTreeLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtEndian>

#include <cstring>

namespace {
// Kept, so that the walk is not optimised away.
volatile quint64 g_plainTreeSum = 0;

constexpr uchar kScramble = KeyedTreeLayout::kScrambleByte;

quint64 UnscrambledWord(const char* at)
{
    quint64 word;
    std::memcpy(&word, at, sizeof word);
    return word ^ (0x0101010101010101ULL * kScramble);
}

int UnscrambledCount(const char* at)
{
    return qFromLittleEndian<quint16>(at) ^ (0x0101 * kScramble);
}

// The `size` bytes at `at` unscrambled and added up a word at a time. A value or name of a word
// or less is read as one, masked, and may reach seven bytes past its end; a longer one as its
// whole words, then its last eight bytes with those already added shifted out.
quint64 Sum(const char* at, qsizetype size)
{
    if (size <= 8)
        return size > 0 ? UnscrambledWord(at) & (~0ULL >> (64 - 8 * size)) : 0;
    const char* last = at + size - 8;
    quint64 sum = UnscrambledWord(at);
    for (at += 8; at < last; at += 8)
        sum += UnscrambledWord(at);
    return sum + (UnscrambledWord(last) >> 8 * (at - last));
}

// The node whose bytes start at `node` and lie before `end`: its value, and each child's name and
// node, added to `sum`. Where the node ends, or null when its sizes run past `end`.
const char* WalkNode(const char* node, const char* end, quint64& sum)
{
    const qsizetype valueSize = UnscrambledCount(node);
    const char* entry = node + 2 + valueSize;
    if (end - entry < 2)
        return nullptr;
    sum += Sum(node + 2, valueSize);
    const int children = UnscrambledCount(entry);
    entry += 2;
    // Each child's entry (name length, name, node size), then their nodes in the same order.
    const char* block = entry;
    for (int i = 0; i < children && block < end; ++i)
        block += 1 + (uchar(*block) ^ kScramble) + 4;
    if (block > end)
        return nullptr;
    for (int i = 0; i < children; ++i) {
        const int nameSize = uchar(*entry) ^ kScramble;
        sum += Sum(entry + 1, nameSize);
        const qint32 size = qint32(qFromLittleEndian<quint32>(entry + 1 + nameSize) ^ (0x01010101U * kScramble));
        entry += 1 + nameSize + 4;
        if (size < 4 || end - block < size)
            return nullptr;
        // Most nodes are a value without children.
        const qsizetype leafValueSize = UnscrambledCount(block);
        if (size == leafValueSize + 4 && UnscrambledCount(block + 2 + leafValueSize) == 0)
            sum += Sum(block + 2, leafValueSize);
        else if (WalkNode(block, block + size, sum) != block + size)
            return nullptr;
        block += size;
    }
    return block;
}
} // namespace

bool CPlainKeyedTree::Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_size = file.size();
    if (m_bytes.size() != m_size + 8)
        m_bytes = QByteArray(m_size + 8, '\0');
    return m_size >= KeyedTreeLayout::kBodyOffset + 4 && file.read(m_bytes.data(), m_size) == m_size;
}

bool CPlainKeyedTree::Walk() const
{
    const char* data = m_bytes.constData();
    quint64 sum = 0;
    if (WalkNode(data + KeyedTreeLayout::kBodyOffset, data + m_size, sum) != data + m_size)
        return false;
    g_plainTreeSum = sum;
    return true;
}

double PlainOpenMs(const QString& path, QSize windowSize)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QString text = QString::fromUtf8(file.readAll());
    QWidget window;
    window.resize(windowSize);
    window.setWindowTitle(text.left(16));
    window.show();
    QCoreApplication::processEvents();
    window.grab();
    return Milliseconds(timer);
}

namespace {
// Kept, so that the pictures' bytes are not optimised away.
volatile char g_plainPictureBytes = 0;
} // namespace

double PlainPicturesMs(int pictures)
{
    constexpr int kWidth = 900;
    constexpr int kHeight = 1000;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pictures; ++i) {
        QImage picture(kWidth, kHeight, QImage::Format_RGB888);
        std::memset(picture.bits(), 0xFF, size_t(picture.sizeInBytes()));
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            for (int box = 0; box < 9; ++box) {
                const QRect place(100 + box % 3 * 250, 120 + box / 3 * 280, 160, 120);
                painter.drawRect(place);
                painter.drawText(place.adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::TextWordWrap,
                                 QStringLiteral("Unit %1\n2.8 kW, 220 V\nroom %2").arg(box).arg(i));
                painter.drawLine(place.center(), QPoint(kWidth / 2, 40));
            }
        }
        // A bitmap file as the program writes one: header, then the rows bottom-up, each a
        // multiple of four bytes.
        const int row = (kWidth * 3 + 3) / 4 * 4;
        QByteArray bytes(54 + row * kHeight, '\0');
        std::memcpy(bytes.data(), "BM", 2);
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(bytes.data() + 54 + (kHeight - 1 - y) * row, picture.constScanLine(y), size_t(kWidth * 3));
        g_plainPictureBytes = bytes.back();
    }
    return Milliseconds(timer);
}
