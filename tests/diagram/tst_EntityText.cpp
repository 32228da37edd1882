// An entity's text form, its bounds and limits, clones and group selection.
#include "DiagramTestSupport.h"

#include "diagram/DiagramLine.h"

#include <memory>

class EntityTextTest : public QObject {
    Q_OBJECT
private slots:
    void formatsTheDefaultLine();
    void roundTrip_data();
    void roundTrip();
    void refusedLines_data();
    void refusedLines();
    void remainders_data();
    void remainders();
    void setRectKeepsMinimum_data();
    void setRectKeepsMinimum();
    void setIntRectNormalises();
    void cloneIsUngroupedWithoutPanel();
    void groupSelection();
};

void EntityTextTest::formatsTheDefaultLine()
{
    CEntity entity;
    entity.SetRect(10, 20, 110, 70);
    entity.SetTitle(QStringLiteral("A:B"));
    QCOMPARE(entity.ToString(), QStringLiteral("basic:10.000000,20.000000,110.000000,70.000000,A\\colonB,,0;"));
}

void EntityTextTest::roundTrip_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("group");
    QTest::newRow("plain") << "Pipe 1" << "n" << 0;
    QTest::newRow("colon") << "a:b" << "::" << 3;
    QTest::newRow("semicolon") << "a;b" << ";" << 4;
    QTest::newRow("comma") << "1,2,3" << "x,y" << 5;
    QTest::newRow("CR LF") << "line 1\r\nline 2" << "\r\n" << 6;
    QTest::newRow("all at once") << ":;,\r\n" << "" << 7;
    QTest::newRow("empty") << "" << "" << 0;
}

void EntityTextTest::roundTrip()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(int, group);
    CEntity written;
    written.SetRect(1.25, -2.5, 300.125, 40.000001);
    written.SetTitle(title);
    written.SetName(name);
    written.SetGroup(group);
    const QString line = written.ToString();
    QCOMPARE(line.count(QLatin1Char(':')), 1);
    QCOMPARE(line.count(QLatin1Char(';')), 1);

    CEntity read;
    QVERIFY(read.FromString(line));
    QCOMPARE(read.GetTitle(), title);
    QCOMPARE(read.GetName(), name);
    QCOMPARE(read.GetGroup(), group);
    QCOMPARE(read.GetLeft(), 1.25);
    QCOMPARE(read.GetTop(), -2.5);
    QCOMPARE(read.GetRight(), 300.125);
    QCOMPARE(read.GetBottom(), 40.000001);
}

void EntityTextTest::refusedLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("unescaped colon") << "basic:1,2,3,4,a:b,n,0;";
    QTest::newRow("six fields") << "basic:1,2,3,4,t,n";
    QTest::newRow("another type") << "line:1,2,3,4,t,n,0;";
    QTest::newRow("type in another case") << "Basic:1,2,3,4,t,n,0;";
    QTest::newRow("no header") << "1,2,3,4,t,n,0;";
    QTest::newRow("empty body") << "basic:";
    QTest::newRow("empty line") << "";
    // Bounds a drawing cannot hold: refused instead of turned into integers.
    QTest::newRow("not a number") << "basic:nan,2,3,4,t,n,0;";
    QTest::newRow("infinite") << "basic:1,inf,3,4,t,n,0;";
    QTest::newRow("minus infinite") << "basic:1,2,-inf,4,t,n,0;";
    QTest::newRow("1e300") << "basic:1,2,3,1e300,t,n,0;";
    QTest::newRow("beyond a million") << "basic:1000001,2,3,4,t,n,0;";
    QTest::newRow("below minus a million") << "basic:1,-1000000.5,3,4,t,n,0;";
}

void EntityTextTest::refusedLines()
{
    QFETCH(QString, line);
    CEntity entity;
    entity.SetRect(5, 6, 7, 8);
    entity.SetTitle(QStringLiteral("kept"));
    entity.SetGroup(9);
    const QString before = entity.ToString();
    QVERIFY(!entity.FromString(line));
    QCOMPARE(entity.ToString(), before);
}

void EntityTextTest::remainders_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("remainder");
    QTest::newRow("seven fields") << "basic:1,2,3,4,t,n,5" << 5 << "";
    QTest::newRow("two more") << "basic:1,2,3,4,t,n,5,x,y" << 5 << "x,y";
    QTest::newRow("terminated") << "basic:1,2,3,4,t,n,5,x,y;" << 5 << "x,y";
    QTest::newRow("million is held") << "basic:-1000000,2,1000000,4,t,n,2" << 2 << "";
    QTest::newRow("group not a number") << "basic:1,2,3,4,t,n,g" << 0 << "";
}

void EntityTextTest::remainders()
{
    QFETCH(QString, line);
    QFETCH(int, group);
    QFETCH(QString, remainder);
    CEntity entity;
    QString body = line;
    QCOMPARE(entity.SplitHeader(body), QStringLiteral("basic"));
    QVERIFY(entity.ParseDefaultString(body));
    QCOMPARE(body, remainder);
    QCOMPARE(entity.GetGroup(), group);
    QCOMPARE(entity.GetTitle(), QStringLiteral("t"));
}

void EntityTextTest::setRectKeepsMinimum_data()
{
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    QTest::addColumn<DrawRect>("given");
    QTest::addColumn<DrawRect>("stored");
    QTest::newRow("1 x 1 minimum") << QSize(1, 1) << QSize(-1, -1) << DrawRect{0, 0, 0, 0} << DrawRect{0, 0, 1, 1};
    QTest::newRow("no minimum") << QSize(-1, -1) << QSize(-1, -1) << DrawRect{0, 0, 0, 0} << DrawRect{0, 0, 0, 0};
    QTest::newRow("reversed widened from its left") << QSize(1, 1) << QSize(-1, -1) << DrawRect{10, 10, 0, 20}
                                                    << DrawRect{10, 10, 11, 20};
    QTest::newRow("maximum narrows from the left") << QSize(1, 1) << QSize(50, 20) << DrawRect{10, 10, 100, 100}
                                                   << DrawRect{10, 10, 60, 30};
}

void EntityTextTest::setRectKeepsMinimum()
{
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QFETCH(DrawRect, given);
    QFETCH(DrawRect, stored);
    CEntity entity;
    entity.SetSizeLimits(minimum, maximum);
    entity.SetRect(given.left, given.top, given.right, given.bottom);
    QCOMPARE(entity.GetRect(), stored);
}

void EntityTextTest::setIntRectNormalises()
{
    CEntity box;
    box.SetIntRect(10, 10, 0, 0);
    QCOMPARE(box.GetRect(), (DrawRect{0, 0, 10, 10}));
    CDiagramLine line;
    line.SetIntRect(10, 10, 0, 0);
    QCOMPARE(line.GetRect(), (DrawRect{10, 10, 0, 0}));
}

void EntityTextTest::cloneIsUngroupedWithoutPanel()
{
    CContainer container;
    CEntity* source = AddBox(&container, 3, 4, 50, 60, 5);
    source->SetTitle(QStringLiteral("title"));
    source->SetName(QStringLiteral("name"));
    source->SetSizeLimits(QSize(2, 3), QSize(400, 500));
    source->Select(true);
    const std::unique_ptr<CEntity> clone(source->Clone());
    QCOMPARE(clone->GetRect(), source->GetRect());
    QCOMPARE(clone->GetTitle(), QStringLiteral("title"));
    QCOMPARE(clone->GetName(), QStringLiteral("name"));
    QCOMPARE(clone->GetMinimumSize(), QSize(2, 3));
    QCOMPARE(clone->GetMaximumSize(), QSize(400, 500));
    QVERIFY(clone->IsSelected());
    QCOMPARE(clone->GetGroup(), 0);
    QCOMPARE(clone->GetPropertyDlg(), nullptr);
    QCOMPARE(clone->GetType(), QStringLiteral("basic"));

    CDiagramLine line;
    const std::unique_ptr<CEntity> lineClone(line.Clone());
    QVERIFY(dynamic_cast<CDiagramLine*>(lineClone.get()));
    QCOMPARE(lineClone->GetType(), QStringLiteral("line"));
}

void EntityTextTest::groupSelection()
{
    CContainer container;
    CEntity* first = AddBox(&container, 0, 0, 10, 10, 3);
    CEntity* other = AddBox(&container, 20, 0, 30, 10, 3);
    CEntity* loose = AddBox(&container, 40, 0, 50, 10, 0);
    CEntity* elsewhere = AddBox(&container, 60, 0, 70, 10, 4);
    other->Select(true);
    QVERIFY(first->IsSelected());
    QVERIFY(other->IsSelected());
    QVERIFY(!loose->IsSelected());
    QVERIFY(!elsewhere->IsSelected());

    container.UnselectAll();
    loose->Select(true);
    QCOMPARE(container.GetSelectedCount(), 1);

    // Unselecting does not spread.
    container.UnselectAll();
    first->Select(true);
    first->Select(false);
    QVERIFY(other->IsSelected());
}

QTEST_GUILESS_MAIN(EntityTextTest)
#include "tst_EntityText.moc"
