/*
 * Shows CXInfoTip with pictures written to a temporary folder and checks its size and place. The
 * tip is expected 16 pixels right of and below the point given to Show, unless that would take it
 * off the screen.
 */
#include "shell/pictures/BitmapFile.h"
#include "shell/widgets/XInfoTip.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

class XInfoTipTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTextBesideThePicture();
    void largePictureScaledDown();
    void missingPictureShowsTextOnly();
    void sameTipStaysInPlace();
    void keptOnTheScreen();

private:
    QString Picture(const QString& name, QSize size);
    QTemporaryDir m_dir;
};

// Gives the path of a plain one-colour bitmap, or an empty string when writing fails, which leaves
// the tip without a picture.
QString XInfoTipTest::Picture(const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(QColor(52, 174, 204));
    const QString path = m_dir.filePath(name);
    return WriteDIBFile(path, DDBToDIB(image)) ? path : QString();
}

// Qt Test runs this before the other slots and skips them if it fails.
void XInfoTipTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void XInfoTipTest::showsTextBesideThePicture()
{
    CXInfoTip tip;
    tip.SetPicture(Picture("unit.bmp", QSize(64, 48)));
    QVERIFY(tip.HasPicture());
    tip.Show("Wall mounted\nR410A", QPoint(100, 100));
    QVERIFY(tip.isVisible());
    QCOMPARE(tip.GetText(), QString("Wall mounted\nR410A"));
    // The widths must add up; stacked, the tip would need just the wider of the two.
    QVERIFY(tip.width() > 64 + tip.fontMetrics().horizontalAdvance("Wall mounted"));
    QVERIFY(tip.height() >= 48);
    QCOMPARE(tip.pos(), QPoint(116, 116));
    tip.Hide();
    QVERIFY(!tip.isVisible());
}

void XInfoTipTest::largePictureScaledDown()
{
    CXInfoTip tip;
    tip.SetPicture(Picture("large.bmp", QSize(800, 300)));
    tip.Show(QString(), QPoint(0, 0));
    // With no text, the 20 is the allowance for the tip's borders.
    QVERIFY(tip.width() <= CXInfoTip::kMaxPictureWidth + 20);
    QVERIFY(tip.height() <= CXInfoTip::kMaxPictureHeight + 20);
}

void XInfoTipTest::missingPictureShowsTextOnly()
{
    CXInfoTip tip;
    tip.SetPicture(m_dir.filePath("missing.bmp"));
    QVERIFY(!tip.HasPicture());
    tip.Show("Wired remote", QPoint(10, 10));
    const int textOnly = tip.width();
    // The 40 allows for borders but leaves no room for an empty picture area.
    QVERIFY(textOnly < tip.fontMetrics().horizontalAdvance("Wired remote") + 40);
    tip.SetPicture(QString());
    QVERIFY(!tip.HasPicture());
    QCOMPARE(tip.GetPicture(), QString());
}

// Repeating the same text keeps the tip where it is; a new text moves it, here to 40 + 16 = 56.
void XInfoTipTest::sameTipStaysInPlace()
{
    CXInfoTip tip;
    tip.Show("Wired remote", QPoint(10, 10));
    const QPoint first = tip.pos();
    tip.Show("Wired remote", QPoint(40, 40));
    QCOMPARE(tip.pos(), first);
    tip.Show("Central controller", QPoint(40, 40));
    QCOMPARE(tip.pos(), QPoint(56, 56));
}

void XInfoTipTest::keptOnTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CXInfoTip tip;
    tip.SetPicture(Picture("unit.bmp", QSize(64, 48)));
    // The usual offset of 16 from this corner would put the tip outside, so it has to be shifted
    // back.
    tip.Show("Ceiling cassette", screen.bottomRight() - QPoint(2, 2));
    QVERIFY2(screen.contains(tip.geometry()), qPrintable(QString("%1,%2 %3x%4").arg(tip.x()).arg(tip.y()).arg(tip.width()).arg(tip.height())));
}

QTEST_MAIN(XInfoTipTest)
#include "tst_XInfoTip.moc"
