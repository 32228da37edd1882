#include "shell/pictures/ResourceBundle.h"
#include "shell/widgets/IconCheckButton.h"

#include <QSignalSpy>
#include <QTest>

class IconCheckButtonTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesFollowTheTick();
    void clickTicksAndUnticks();
};

namespace {
QImage Shown(const QIcon& icon, QIcon::State state)
{
    return icon.pixmap(QSize(16, 16), QIcon::Normal, state).toImage().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

void IconCheckButtonTest::initTestCase()
{
    QVERIFY(LoadResourceLibrary(QStringLiteral(LUMRA_BIN_DIR "/Resource.rcc")));
}

void IconCheckButtonTest::picturesFollowTheTick()
{
    CIconCheckButton button("IDI_LEDON", "IDI_LEDOFF");
    const QImage ticked = Shown(LoadResourceIcon("IDI_LEDON"), QIcon::Off);
    const QImage unticked = Shown(LoadResourceIcon("IDI_LEDOFF"), QIcon::Off);
    QVERIFY(ticked != unticked);
    QCOMPARE(Shown(button.icon(), QIcon::On), ticked);
    QCOMPARE(Shown(button.icon(), QIcon::Off), unticked);
    QCOMPARE(button.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void IconCheckButtonTest::clickTicksAndUnticks()
{
    CIconCheckButton button("IDI_LEDON", "IDI_LEDOFF");
    button.setText("Input Room Load Directly");
    button.show();
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QVERIFY(!button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!button.isChecked());
    QCOMPARE(clicked.count(), 2);
}

QTEST_MAIN(IconCheckButtonTest)
#include "tst_IconCheckButton.moc"
