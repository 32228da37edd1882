#include "shell/widgets/OptionTree.h"
#include "shell/widgets/OptionTreeItemHyperLink.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTest>

class OptionTreeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<QTreeWidgetItem*>(); }
    void rowsAndValues();
    void infoPaneFollowsTheRowBeingEdited();
    void linkOpensOnlyOnItsText();
    void readOnlyLinkIgnoresTheMouse();
    void deletingEmptiesTheTree();
    void tipsShowTheLabelAsWritten_data();
    void tipsShowTheLabelAsWritten();
};

namespace {
struct Page {
    Page()
    {
        tree.resize(360, 300);
        heading = tree.InsertItem(QStringLiteral("Wall Parameter"), QStringLiteral("About walls"));
        area = tree.InsertItem(QStringLiteral("Area m^2"), QStringLiteral("Area"), heading);
        facing = tree.InsertItem(QStringLiteral("Orientation"), QString(), heading);
        time = tree.InsertItem(QStringLiteral("operating schedule"), QString(), heading);
        tree.SetEditValue(area, QStringLiteral("10.0"));
        tree.SetListValue(facing, {"OST", "WEST", "SÜD"}, {"EAST", "WEST", "SOUTH"}, 2);
        tree.SetLinkValue(time, QStringLiteral("schedule"), QList<double>(24, 100.0));
        tree.ExpandAllItems();
        tree.show();
    }
    COptionTree tree;
    QTreeWidgetItem* heading;
    QTreeWidgetItem* area;
    QTreeWidgetItem* facing;
    QTreeWidgetItem* time;
};
} // namespace

void OptionTreeTest::rowsAndValues()
{
    Page p;
    QCOMPARE(p.tree.HeadingCount(), 1);
    QCOMPARE(p.tree.Heading(0), p.heading);
    QCOMPARE(p.heading->childCount(), 3);
    QCOMPARE(p.tree.KindOf(p.heading), COptionTree::ValueKind::None);
    QCOMPARE(p.tree.KindOf(p.area), COptionTree::ValueKind::Edit);
    QCOMPARE(p.tree.KindOf(p.facing), COptionTree::ValueKind::List);
    QCOMPARE(p.tree.KindOf(p.time), COptionTree::ValueKind::Link);
    QCOMPARE(p.tree.ValueText(p.area), QString("10.0"));
    // A list gives the key of the entry shown, not its text.
    QCOMPARE(qobject_cast<QComboBox*>(p.tree.ValueControl(p.facing))->currentText(), QString("SÜD"));
    QCOMPARE(p.tree.ValueText(p.facing), QString("SOUTH"));
    qobject_cast<QComboBox*>(p.tree.ValueControl(p.facing))->setCurrentIndex(-1);
    QCOMPARE(p.tree.ValueText(p.facing), QString());
    QCOMPARE(p.tree.ValueText(p.time), QString("schedule"));
    QCOMPARE(p.tree.LinkValues(p.time), QList<double>(24, 100.0));
    QVERIFY(p.tree.LinkValues(p.area).isEmpty());
    // A value control replaced by another kind.
    p.tree.SetEditValue(p.time, QStringLiteral("7"), true);
    QCOMPARE(p.tree.KindOf(p.time), COptionTree::ValueKind::Edit);
    QVERIFY(qobject_cast<QLineEdit*>(p.tree.ValueControl(p.time))->isReadOnly());
}

void OptionTreeTest::infoPaneFollowsTheRowBeingEdited()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowActive(&p.tree));
    p.tree.ValueControl(p.area)->setFocus();
    QCOMPARE(p.tree.Tree().currentItem(), p.area);
    QCOMPARE(p.tree.PaneLabel(), QString("Area m^2"));
    QCOMPARE(p.tree.PaneText(), QString("Area"));
    p.tree.Tree().setCurrentItem(p.heading);
    QCOMPARE(p.tree.PaneText(), QString("About walls"));
    p.tree.ValueControl(p.facing)->setFocus();
    QCOMPARE(p.tree.PaneLabel(), QString("Orientation"));
    QCOMPARE(p.tree.PaneText(), QString());
}

void OptionTreeTest::linkOpensOnlyOnItsText()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.tree));
    auto* link = qobject_cast<COptionTreeItemHyperLink*>(p.tree.ValueControl(p.time));
    link->SetLinkColors(QColor(0, 0, 255), QColor(150, 0, 150));
    QSignalSpy opened(&p.tree, &COptionTree::linkClicked);
    const QPoint onText = link->TextRect().center();
    QTest::mouseMove(link, onText);
    QTRY_VERIFY(link->IsHovered());
    QCOMPARE(link->CurrentTextColor(), QColor(150, 0, 150));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(link, Qt::LeftButton, {}, onText);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0][0].value<QTreeWidgetItem*>(), p.time);
    const QPoint pastText(link->TextRect().right() + 20, onText.y());
    QVERIFY(pastText.x() < link->width());
    QTest::mouseMove(link, pastText);
    QTRY_VERIFY(!link->IsHovered());
    QCOMPARE(link->CurrentTextColor(), QColor(0, 0, 255));
    QTest::mouseClick(link, Qt::LeftButton, {}, pastText);
    QCOMPARE(opened.size(), 1);
    // The keyboard opens it too.
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Space);
    QCOMPARE(opened.size(), 2);
}

void OptionTreeTest::readOnlyLinkIgnoresTheMouse()
{
    Page p;
    QVERIFY(QTest::qWaitForWindowExposed(&p.tree));
    auto* link = qobject_cast<COptionTreeItemHyperLink*>(p.tree.ValueControl(p.time));
    link->SetReadOnly(true);
    QSignalSpy opened(&p.tree, &COptionTree::linkClicked);
    QTest::mouseMove(link, link->TextRect().center());
    QTest::mouseClick(link, Qt::LeftButton, {}, link->TextRect().center());
    QVERIFY(!link->IsHovered());
    QCOMPARE(opened.size(), 0);
}

void OptionTreeTest::deletingEmptiesTheTree()
{
    Page p;
    p.tree.ValueControl(p.area)->setFocus();
    p.tree.DeleteAllItems();
    QCOMPARE(p.tree.HeadingCount(), 0);
    QCOMPARE(p.tree.PaneLabel(), QString());
    QCOMPARE(p.tree.PaneText(), QString());
}

void OptionTreeTest::tipsShowTheLabelAsWritten_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("plain") << "Area m^2";
    QTest::newRow("markup") << "<b>Wall</b><img src=\"/etc/hostname\">";
    QTest::newRow("brackets and ampersand") << "Heat & cold <5 m> &amp;";
}

// Labels are catalogue texts: the row's tip shows them as written, never as markup.
void OptionTreeTest::tipsShowTheLabelAsWritten()
{
    QFETCH(QString, label);
    COptionTree tree;
    const QString tip = tree.InsertItem(label, QString())->toolTip(0);
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    QCOMPARE(shown.toPlainText(), label);
}

QTEST_MAIN(OptionTreeTest)
#include "tst_OptionTree.moc"
