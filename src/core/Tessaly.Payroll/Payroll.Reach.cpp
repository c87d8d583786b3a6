#include "Payroll.Reach.h"

#include "Payroll.Schema.h"

TDBReach PayrollRecordWhole(const QString& privileges)
{
    return TDBReach()
        .Writes({ QStringLiteral("HR_EMP") }, privileges)
        .Columns(QStringLiteral("HR_EMP"), TPayrollSchema::EmployeeWithheld());
}

TDBReach PayrollClosedMonthReach()
{
    return TDBReach().Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_INFO") });
}

TDBReach PayrollPendingReach()
{
    return TDBReach().Reads({ QStringLiteral("PT_WA"), QStringLiteral("PT_AL"), QStringLiteral("PT_OT"), QStringLiteral("PT_CO"), QStringLiteral("PT_CL"),
        QStringLiteral("V_PT_CL"), QStringLiteral("PT_PL"), QStringLiteral("PT_BO"), QStringLiteral("PT_DT"), QStringLiteral("PT_AD"), QStringLiteral("PT_LO"),
        QStringLiteral("PT_DE"), QStringLiteral("PT_TP"), QStringLiteral("PT_UL"), QStringLiteral("PT_TB"), QStringLiteral("PT_TD"), QStringLiteral("PT_CP") });
}

TDBReach PayrollPayReach()
{
    return PayrollPendingReach()
        .Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_INFO_CHILD"), QStringLiteral("PT_TRANS_OB"),
            QStringLiteral("PT_EA"), QStringLiteral("PT_EC"), QStringLiteral("PT_EP"), QStringLiteral("PT_SO"), QStringLiteral("PT_PC"), QStringLiteral("PT_HRDF"),
            QStringLiteral("TAX_RECEIPT"), QStringLiteral("HR_EMP_CHILD"), QStringLiteral("HR_LO"), QStringLiteral("HR_LO_SCHEDULE"), QStringLiteral("HR_LO_TRANS") })
        .Add(PayrollRecordWhole());
}

TDBReach PayrollRunReach()
{
    return PayrollPayReach()
        .Keeps({ QStringLiteral("PT_PROCESS"), QStringLiteral("PT_TRANS"), QStringLiteral("PT_INFO"), QStringLiteral("PT_INFO_CHILD"), QStringLiteral("PT_WA"),
            QStringLiteral("PT_AL"), QStringLiteral("PT_OT"), QStringLiteral("PT_CO"), QStringLiteral("PT_CL"), QStringLiteral("PT_PL"), QStringLiteral("PT_BO"),
            QStringLiteral("PT_DT"), QStringLiteral("PT_AD"), QStringLiteral("PT_LO"), QStringLiteral("PT_DE"), QStringLiteral("PT_TP"), QStringLiteral("PT_UL"),
            QStringLiteral("PT_TB"), QStringLiteral("PT_TD"), QStringLiteral("PT_CP"), QStringLiteral("PT_EP"), QStringLiteral("PT_SO"), QStringLiteral("PT_PC"),
            QStringLiteral("PT_HRDF"), QStringLiteral("HR_LO_SCHEDULE"), QStringLiteral("HR_LO_TRANS"), QStringLiteral("LV_ENTITLE"), QStringLiteral("LV_ENTITLE_CALC") })
        // A loan its last instalment pays off is closed.
        .Writes({ QStringLiteral("HR_LO") }, QStringLiteral("SU"))
        .Reads({ QStringLiteral("HR_EMP_AL"), QStringLiteral("HR_EMP_DE"), QStringLiteral("HR_EMP_CL"), QStringLiteral("HR_EMP_TB"), QStringLiteral("HR_EMP_HISTORY"),
            QStringLiteral("HR_EMP_MGR"), QStringLiteral("LV_APP"), QStringLiteral("V_LV_APP"), QStringLiteral("TA_CALENDAR"), QStringLiteral("TA_SUMMARY"),
            QStringLiteral("TA_TRANS"), QStringLiteral("TA_LOG_PAIR"), QStringLiteral("TA_OT"), QStringLiteral("TA_OT_DTL") })
        .Add(PayrollRecordWhole(QStringLiteral("SL")));
}

TDBReach PayrollLeaveReach()
{
    return TDBReach()
        .Reads({ QStringLiteral("LV_APP"), QStringLiteral("V_LV_APP"), QStringLiteral("LV_ENTITLE"), QStringLiteral("LV_ENTITLE_CALC"), QStringLiteral("TA_CALENDAR"),
            QStringLiteral("HR_EMP") });
}

TDBReach PayrollLeaveUpkeepReach()
{
    return PayrollLeaveReach()
        .Keeps({ QStringLiteral("LV_ENTITLE"), QStringLiteral("LV_ENTITLE_CALC") })
        .Rows(QStringLiteral("SY_REGISTRY"), { QStringLiteral("Leave.Entitlement.Run.*") });
}

TDBReach PayrollHRDFLevyReach()
{
    return TDBReach()
        .Reads({ QStringLiteral("PT_PROCESS"), QStringLiteral("HR_EMP") })
        .Writes({ QStringLiteral("PT_TRANS") }, QStringLiteral("SID"))
        .Updates(QStringLiteral("PT_HRDF"), { QStringLiteral("Status") });
}
