/*
 * Works the entitlement processor through its widgets, found by object name, but enters an
 * application straight on a binding, with no screen opened. A processor that cannot be opened, or
 * lacks a widget needed here, raises EUserError.
 */
#include "Scenario.Leave.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include "Errors.h"
#include "Leave.Setup.h"
#include "Offscreen.Kit.h"
#include "Scenario.Records.h"
#include "Scenario.Screens.h"

void TScenarioLeave::ComputeEntitlement(int year)
{
    QWidget* processor = TScenarioScreens::Open(QStringLiteral("Form.Leave.Entitlement.Processor"));
    if (!processor)
        throw EUserError(QStringLiteral("No package of this build serves the leave entitlement processor"));
    auto* edYear = processor->findChild<QSpinBox*>(QStringLiteral("edYear"));
    auto* process = processor->findChild<QPushButton*>(QStringLiteral("btnProcess"));
    if (!edYear || !process)
        throw EUserError(QStringLiteral("The leave entitlement processor has no year or Process button"));
    // The year must be in before the press, as click() runs the button's handler at once; events
    // it leaves queued are then handled before returning.
    edYear->setValue(year);
    process->click();
    TOffscreenKit::ProcessEvents();
}

void TScenarioLeave::Apply(const QString& employee, const QString& leaveType, TDateTime day)
{
    const IBOBindingPtr apps = TSetup_LV::NewLeaveAppBatch().NewBinding(TScenarioRecords::Broker());
    // The grid is loaded for the month of the day: 10 February 2024 gives 1 February to the end of
    // that February.
    apps->Params()
        .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(day.Year(), day.Month(), 1)))
        .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EndOfMonth(day.Year(), day.Month())));
    apps->Load();
    const IBOPtr row = apps->Append();
    TScenarioRecords::Set(*row, { { QStringLiteral("Code"), TVariant(employee) }, { QStringLiteral("LeaveDate"), TVariant(day) },
                                    { QStringLiteral("LeaveType"), TVariant(leaveType) } });
    apps->Save();
}
