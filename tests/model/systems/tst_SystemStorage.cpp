#include "model/systems/SystemStorage.h"
#include "model/systems/UnitSystem.h"

#include <QSet>
#include <QTest>

#include <memory>
#include <vector>

class tst_SystemStorage : public QObject {
    Q_OBJECT
private slots:
    // Live systems never share storage, a deleted system's storage serves a later one, and a
    // system is whole wherever it lives.
    void systemsKeepTheirOwnStorage()
    {
        SystemStorage::Reserve(100);
        std::vector<std::unique_ptr<CUnitSystem>> systems;
        // More than was reserved: the storage grows by itself.
        for (int i = 0; i < 300; ++i) {
            systems.push_back(std::make_unique<CUnitSystem>(i));
            systems.back()->m_szSystemName = QString::number(i);
            systems.back()->m_dbSchedule[i] = 2.0;
        }
        QSet<quintptr> places;
        for (const auto& system : systems) {
            const auto place = reinterpret_cast<quintptr>(system.get());
            QCOMPARE(place % alignof(CUnitSystem), quintptr(0));
            places.insert(place);
        }
        QCOMPARE(places.size(), 300);
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(systems[i]->m_nSystemStyle, i);
            QCOMPARE(systems[i]->m_szSystemName, QString::number(i));
            QCOMPARE(systems[i]->m_dbSchedule[i], 2.0);
        }

        QSet<quintptr> freed;
        for (int i = 0; i < 300; i += 2) {
            freed.insert(reinterpret_cast<quintptr>(systems[i].get()));
            systems[i].reset();
        }
        for (int i = 0; i < 300; i += 2) {
            systems[i] = std::make_unique<CUnitSystem>(-1);
            // The heap of a sanitized build holds freed memory back on purpose.
            if (SystemStorage::IsPooled())
                QVERIFY(freed.contains(reinterpret_cast<quintptr>(systems[i].get())));
        }
        // The systems left alone are untouched.
        for (int i = 1; i < 300; i += 2)
            QCOMPARE(systems[i]->m_szSystemName, QString::number(i));
    }

    // Storage of other sizes comes from the heap and goes back to it.
    void otherSizesUseTheHeap()
    {
        void* small = SystemStorage::Allocate(24);
        QVERIFY(small);
        SystemStorage::Release(small, 24);
        SystemStorage::Release(nullptr, sizeof(CUnitSystem));
    }
};

QTEST_GUILESS_MAIN(tst_SystemStorage)
#include "tst_SystemStorage.moc"
