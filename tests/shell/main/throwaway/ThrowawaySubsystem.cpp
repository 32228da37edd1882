/*
 * RegisterThrowaway hooks a step page, a print command, a project part and a project listener into
 * the registry. All of them work on one ThrowawayRecord, through which a test sets the answers and
 * reads back what was called.
 */
#include "ThrowawaySubsystem.h"

#include "model/storage/KeyedTreeFile.h"
#include "shell/steps/StepPage.h"
#include "shell/steps/SubsystemRegistry.h"

namespace {
class ThrowawayPage : public CStepPage {
public:
    ThrowawayPage(ThrowawayRecord& record, QWidget* parent) : CStepPage(parent), m_record(record) {}
    bool CheckStepComplete() override
    {
        ++m_record.checks;
        return m_record.complete;
    }

private:
    ThrowawayRecord& m_record;
};
} // namespace

// The callbacks and the page hold record by reference, so it must outlive the registry's use of
// them and the page itself.
void RegisterThrowaway(CSubsystemRegistry& registry, ThrowawayRecord& record)
{
    registry.RegisterStepPage(Step::PipingDrawing, [&record](CPagesHost&, QWidget* parent) {
        return record.page = new ThrowawayPage(record, parent);
    });
    registry.RegisterCommand(WindowCommands::kPrintReport, [&record](QWidget* owner) { record.printOwners << owner; });
    // The three callbacks write choice to the node, read it back and empty it. Reading returns an
    // empty list.
    registry.RegisterProjectPart(QStringLiteral("Control"),
                                 {[&record](CIDPExHandle& node) { node.SetString("Choice", record.choice); },
                                  [&record](const CIDPExHandle& node) {
                                      node.GetString("Choice", record.choice);
                                      return QStringList();
                                  },
                                  [&record] { record.choice.clear(); }});
    registry.ListenToProject([&record](ProjectNotice notice) { record.notices << notice; });
}
