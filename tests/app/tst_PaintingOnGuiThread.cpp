// The interface thread's tasks for Qt's global pool run where they are given, Qt's tall fills
// among them, with the same pixels as Qt's fills split over the pool; every other task goes to
// its pool. Under another Qt than the one the program was built for, every task goes to its pool:
// the test's second run names another version (LUMRA_TEST_RUNNING_QT) as the running Qt's.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <dlfcn.h>

// The running Qt's version as the program asks for it: the one the environment names in place of
// the real one, as if the program ran against another Qt.
extern "C" const char* qVersion() noexcept
{
    if (const char* other = std::getenv("LUMRA_TEST_RUNNING_QT"))
        return other;
    using Version = const char* (*)();
    static const auto real = reinterpret_cast<Version>(dlsym(RTLD_NEXT, "qVersion"));
    return real ? real() : QT_VERSION_STR;
}

namespace {
// Whether the program's start of the global pool acts: built for this Qt, and running with it.
bool ShimActs()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    return qstrcmp(qVersion(), QT_VERSION_STR) == 0;
#else
    return false;
#endif
}

// Tall enough that Qt splits every fill of it over the pool.
QImage PaintScene()
{
    QImage image(120, 900, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(230, 235, 238));
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 120, 0);
    gradient.setColorAt(0, QColor(40, 80, 160));
    gradient.setColorAt(1, QColor(200, 220, 240, 180));
    painter.fillRect(QRect(10, 5, 100, 880), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(20, 40, 70, 150), 1.5));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRoundedRect(QRectF(20.5, 30.5, 80, 820), 6, 6);
    QPainterPath wave;
    wave.moveTo(0, 450);
    wave.cubicTo(40, 100, 80, 800, 120, 450);
    painter.strokePath(wave, QPen(QColor(52, 174, 204, 200), 3));
    QImage small(30, 90, QImage::Format_ARGB32_Premultiplied);
    small.fill(QColor(49, 106, 197, 160));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(5, 100, 110, 700), small);
    return image;
}

// Holds the global pool's only thread until released, or until a minute has gone.
class PoolHolder {
public:
    PoolHolder()
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        QSemaphore started;
        // Given from another thread: from the interface thread it would run right here.
        std::thread([this, &started] {
            QThreadPool::globalInstance()->start(std::function<void()>([this, &started] {
                started.release();
                std::unique_lock lock(m_mutex);
                m_releasedByTimeout = !m_wake.wait_for(lock, std::chrono::minutes(1), [this] { return m_released; });
            }));
        }).join();
        started.acquire();
    }
    ~PoolHolder()
    {
        Release();
        QThreadPool::globalInstance()->waitForDone();
        QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount());
    }
    // True when the holding ended here, not by the minute running out.
    bool Release()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_wake.notify_all();
        QThreadPool::globalInstance()->waitForDone();
        return !m_releasedByTimeout;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    bool m_releasedByTimeout = false;
};
} // namespace

class PaintingOnGuiThreadTest : public QObject {
    Q_OBJECT
private slots:
    void tasksRunWhereTheyBelong();
    void tallFillsNeedNoPoolThread();
    void pixelsAreThoseOfTheSplitFills();
};

void PaintingOnGuiThreadTest::tasksRunWhereTheyBelong()
{
    struct Run {
        bool onGuiThread = false;
        bool onPoolThread = false;
        bool beforeStartReturned = false;
    };
    const auto run = [](QThreadPool& pool, bool fromGui) {
        Run result;
        std::atomic<bool> ran{false};
        QThread* const gui = QThread::currentThread();
        const auto give = [&] {
            pool.start(std::function<void()>([&] {
                result.onGuiThread = QThread::currentThread() == gui;
                result.onPoolThread = pool.contains(QThread::currentThread());
                ran = true;
            }));
            result.beforeStartReturned = ran;
        };
        if (fromGui)
            give();
        else
            std::thread(give).join();
        pool.waitForDone();
        return result;
    };
    // The global pool's task from the interface thread: run right here before start returns,
    // unless the program runs with another Qt than it was built for.
    const Run globalFromGui = run(*QThreadPool::globalInstance(), true);
    if (ShimActs()) {
        QVERIFY(globalFromGui.onGuiThread);
        QVERIFY(globalFromGui.beforeStartReturned);
    } else {
        QVERIFY(globalFromGui.onPoolThread);
        QVERIFY(!globalFromGui.onGuiThread);
    }
    // From another thread, and another pool's: on a thread of the pool.
    const Run globalFromOther = run(*QThreadPool::globalInstance(), false);
    QVERIFY(globalFromOther.onPoolThread);
    QThreadPool own;
    const Run ownFromGui = run(own, true);
    QVERIFY(ownFromGui.onPoolThread);
    QVERIFY(!ownFromGui.onGuiThread);
}

// Qt's raster engine reaches the global pool through the start this program gives it: with the
// pool's only thread held, a tall fill on the interface thread still ends at once (Qt's own
// start would leave it waiting for that thread).
void PaintingOnGuiThreadTest::tallFillsNeedNoPoolThread()
{
    if (!ShimActs())
        QSKIP("Qt's own start of the global pool serves this Qt");
    PoolHolder holder;
    const QImage image = PaintScene();
    QVERIFY2(holder.Release(), "the fill waited for the pool's thread");
    QCOMPARE(image.pixelColor(60, 450).alpha(), 255);
}

void PaintingOnGuiThreadTest::pixelsAreThoseOfTheSplitFills()
{
    const QImage here = PaintScene();
    // Painted on a thread of no pool, Qt splits the same fills over its pool.
    QImage split;
    std::thread([&split] { split = PaintScene(); }).join();
    QCOMPARE(here, split);
}

QTEST_MAIN(PaintingOnGuiThreadTest)
#include "tst_PaintingOnGuiThread.moc"
