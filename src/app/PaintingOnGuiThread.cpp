// Qt 6.4's raster engine hands every fill of more than 95 spans (a scroll bar's groove, a group
// box's edges, a rounded button's outline) to Qt's global thread pool in pieces and waits for
// them. On the interface's thread the hand-off costs far more than the fill: it doubled the paint
// of the project page. Later Qt versions paint such fills on a pool of their own, which
// QT_NO_GUI_THREADPOOL turns off; Qt 6.4 has no such switch. So here the global pool's start is
// taken over for tasks the interface's thread gives it: they run at once, where they were asked
// for, as Qt runs them itself on a pool thread. The pieces are the same spans, so every pixel is
// the same. Tasks from other threads, and tasks for other pools, go to the pool as before. A
// large picture smoothly scaled on this thread takes one core then; the program makes its large
// pictures on threads of their own.
//
// Qt's own definition stays in Qt Core; this one, in the program, is the one Qt Gui's calls
// reach. It stands aside unless the running Qt is the very one it was built for: another may
// hand the pool other tasks, or have Qt Core's start do more than start them.
//
// Never give the global pool, from the interface's thread, a task that waits for another task of
// that pool: it runs here, at once, before the call that gave it returns, so a task the
// interface's thread would give after it is never started, and the interface hangs for good.
// Nothing in the program starts tasks on the global pool (the layering test checks it); work off
// the interface's thread goes through platform/OffThread.h.
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

#include <functional>
#include <utility>

namespace {
using PoolStart = void (*)(QThreadPool*, std::function<void()>, int);

// Qt Core's own QThreadPool::start(std::function<void()>, int).
PoolStart QtPoolStart()
{
    static const PoolStart start =
        reinterpret_cast<PoolStart>(dlsym(RTLD_NEXT, "_ZN11QThreadPool5startESt8functionIFvvEEi"));
    return start;
}

// Decided once, at the first task: the Qt Core loaded is the one whose headers the program was
// built with.
bool RunningTheQtBuiltFor()
{
    static const bool same = qstrcmp(qVersion(), QT_VERSION_STR) == 0;
    return same;
}

bool OnInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    const PoolStart qtStart = QtPoolStart();
    // Without Qt's own start every task runs where it is given: slower, never lost.
    if (!qtStart || (RunningTheQtBuiltFor() && OnInterfaceThread() && this == QThreadPool::globalInstance())) {
        if (functionToRun)
            functionToRun();
        return;
    }
    qtStart(this, std::move(functionToRun), priority);
}
#endif
