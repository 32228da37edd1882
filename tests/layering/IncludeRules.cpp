#include "IncludeRules.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace {

const QStringList kOrder = {QStringLiteral("platform"), QStringLiteral("foundation"), QStringLiteral("model"),
                            QStringLiteral("shell"),    QStringLiteral("building"),   QStringLiteral("selection"),
                            QStringLiteral("diagram"),  QStringLiteral("piping"),     QStringLiteral("controls"),
                            QStringLiteral("reports"),  QStringLiteral("economics"),  QStringLiteral("app")};
const QStringList kWidgetFree = {QStringLiteral("platform"), QStringLiteral("foundation"), QStringLiteral("model")};

struct Include {
    QString target;
    bool quoted;
};

struct SourceFile {
    QString path{};      // relative to the source folder, with "/"
    QList<Include> includes{};
    QStringList declared{};  // classes declared without a body: "class CEntity;"
    QStringList defined{};   // classes defined with a body or a base list
    bool usesGlobalPool = false;  // starts tasks on Qt's global thread pool
};

QList<SourceFile> ReadTree(const QString& srcFolder)
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^">]+)[">])"),
                                         QRegularExpression::MultilineOption);
    // At the start of a line, so "friend class X;" and template parameters do not count.
    static const QRegularExpression declaration(QStringLiteral(R"(^\s*(?:class|struct)\s+(\w+)\s*;)"),
                                                QRegularExpression::MultilineOption);
    static const QRegularExpression definition(
        QStringLiteral(R"(^\s*(?:class|struct)\s+(?:\w+\s+)?(\w+)\s*(?:final\s*)?(?:[:{]|$))"),
        QRegularExpression::MultilineOption);
    // Qt Gui's painting waits for its tasks there: a task of ours that waited in turn could leave
    // the interface hanging. Qt Concurrent runs on that pool unless given another.
    static const QRegularExpression globalPool(
        QStringLiteral(R"(globalInstance\s*\(\s*\)\s*->\s*(?:start|tryStart|startOnReservedThread)\b|QtConcurrent)"));
    QList<SourceFile> files;
    const QDir root(srcFolder);
    QDirIterator it(srcFolder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString full = it.next();
        QFile file(full);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        SourceFile source{.path = root.relativeFilePath(full)};
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = line.globalMatch(text); match.hasNext();) {
            const auto m = match.next();
            source.includes.append({m.captured(2), m.captured(1) == QStringLiteral("\"")});
        }
        source.usesGlobalPool = globalPool.match(text).hasMatch();
        for (auto match = declaration.globalMatch(text); match.hasNext();)
            source.declared.append(match.next().captured(1));
        if (source.path.endsWith(QStringLiteral(".h")))
            for (auto match = definition.globalMatch(text); match.hasNext();)
                source.defined.append(match.next().captured(1));
        files.append(source);
    }
    std::sort(files.begin(), files.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
    return files;
}

QString TopFolder(const QString& path)
{
    return path.section(QLatin1Char('/'), 0, 0);
}

// "shell/main" for "shell/main/HexlonDlg.h"; the top folder for a file directly inside it.
// foundation and model count as one folder each: the translation and message services read the
// catalogue whose readers report through them, and the project owns the systems that list its
// rows. Their headers still may not include each other in a circle.
QString SubFolder(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts[0] == QStringLiteral("foundation") || parts[0] == QStringLiteral("model"))
        return parts[0];
    return parts.size() > 2 ? parts[0] + QLatin1Char('/') + parts[1] : parts[0];
}

bool InCore(const QString& path)
{
    return path.split(QLatin1Char('/')).contains(QStringLiteral("core"));
}

// A Qt header of the Gui or Widgets module: <QPainter>, <QtWidgets/QWidget>, <QtGui>.
bool IsGuiHeader(const QString& name)
{
    static const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
    const QString module = name.section(QLatin1Char('/'), 0, 0);
    if (module == QStringLiteral("QtGui") || module == QStringLiteral("QtWidgets"))
        return true;
    if (!name.startsWith(QLatin1Char('Q')) || name.contains(QLatin1Char('/')))
        return false;
    return QFileInfo::exists(headers + QStringLiteral("/QtGui/") + name)
        || QFileInfo::exists(headers + QStringLiteral("/QtWidgets/") + name);
}

// Every circle of the graph, each given once as "a -> b -> a".
QStringList FindCircles(const QHash<QString, QSet<QString>>& graph)
{
    QStringList circles;
    QHash<QString, int> state;  // 1 on the current path, 2 done
    QStringList path;
    std::function<void(const QString&)> visit = [&](const QString& node) {
        state[node] = 1;
        path.append(node);
        QStringList next(graph.value(node).cbegin(), graph.value(node).cend());
        next.sort();
        for (const QString& to : next) {
            if (state.value(to) == 1)
                circles.append((path.mid(path.indexOf(to)) << to).join(QStringLiteral(" -> ")));
            else if (state.value(to) == 0)
                visit(to);
        }
        path.removeLast();
        state[node] = 2;
    };
    QStringList nodes = graph.keys();
    nodes.sort();
    for (const QString& node : nodes)
        if (state.value(node) == 0)
            visit(node);
    return circles;
}

} // namespace

QStringList FindLayeringBreaks(const QString& srcFolder)
{
    const QList<SourceFile> files = ReadTree(srcFolder);
    QSet<QString> known;
    for (const SourceFile& file : files)
        known.insert(file.path);

    // The top folder of each class a header defines; a name defined in several folders (a
    // helper struct of the same name) is left out.
    QHash<QString, QString> classFolder;
    QSet<QString> ambiguous;
    for (const SourceFile& file : files)
        for (const QString& name : file.defined) {
            const QString top = TopFolder(file.path);
            if (classFolder.contains(name) && classFolder.value(name) != top)
                ambiguous.insert(name);
            classFolder.insert(name, top);
        }

    QStringList breaks;
    for (const SourceFile& file : files) {
        if (file.usesGlobalPool)
            breaks.append(QStringLiteral("%1 starts tasks on Qt's global thread pool: work goes off the interface "
                                         "thread through platform/OffThread.h")
                              .arg(file.path));
        const QString top = TopFolder(file.path);
        const int rank = kOrder.indexOf(top);
        for (const QString& name : file.declared) {
            if (ambiguous.contains(name) || !classFolder.contains(name))
                continue;
            const QString targetTop = classFolder.value(name);
            if (rank >= 0 && kOrder.indexOf(targetTop) > rank)
                breaks.append(QStringLiteral("%1 declares %2 of %3: %4 may not name %3")
                                  .arg(file.path, name, targetTop, top));
        }
    }
    QHash<QString, QSet<QString>> headerGraph;
    QHash<QString, QSet<QString>> folderGraph;
    for (const SourceFile& file : files) {
        const QString top = TopFolder(file.path);
        const int rank = kOrder.indexOf(top);
        const bool widgetFree = kWidgetFree.contains(top) || InCore(file.path);
        for (const Include& include : file.includes) {
            if (!include.quoted) {
                if (widgetFree && IsGuiHeader(include.target))
                    breaks.append(QStringLiteral("%1 includes <%2>: %3 uses no Qt Gui or Widgets")
                                      .arg(file.path, include.target,
                                           InCore(file.path) ? QStringLiteral("a core folder") : top));
                continue;
            }
            if (!known.contains(include.target))
                continue;  // a header beside the file, or outside the tree
            const QString targetTop = TopFolder(include.target);
            const int targetRank = kOrder.indexOf(targetTop);
            if (rank >= 0 && targetRank > rank)
                breaks.append(QStringLiteral("%1 includes %2: %3 may not include %4")
                                  .arg(file.path, include.target, top, targetTop));
            if (InCore(file.path) && !InCore(include.target) && !kWidgetFree.contains(targetTop))
                breaks.append(QStringLiteral("%1 includes %2: a core folder includes only platform, "
                                             "foundation, model and core folders")
                                  .arg(file.path, include.target));
            if (file.path.endsWith(QStringLiteral(".h")))
                headerGraph[file.path].insert(include.target);
            const QString from = SubFolder(file.path);
            const QString to = SubFolder(include.target);
            if (from != to && TopFolder(from) == TopFolder(to))
                folderGraph[from].insert(to);
        }
    }
    for (const QString& circle : FindCircles(headerGraph))
        breaks.append(QStringLiteral("headers include each other: %1").arg(circle));
    for (const QString& circle : FindCircles(folderGraph))
        breaks.append(QStringLiteral("folders include each other: %1").arg(circle));
    return breaks;
}
