#pragma once
// The migration from EMAS payroll's data folder of FoxPro tables: branches,
// departments, HR groups, jobs, races, allowance codes and employees, each
// created only when its code is new. Bank codes go through a fixed table; a
// confirmation or resignation date before the date it follows is kept as a
// note in Name2 instead.

#include "Payroll.Migration.h"

class TDataImport_EMAS : public TDataImport_Migration {
public:
    // The bank code stored for an EMAS bank (exact, case-sensitive); empty
    // when the table has none.
    static QString BankCode(const QString& emasBank);

    struct TDateCheck {
        TDateTime ConfirmDate; // 0: not set
        TDateTime ResignDate;
        QString Notes; // for Name2; empty: none
    };
    static TDateCheck CheckDates(TDateTime joined, TDateTime confirm, TDateTime resigned);

protected:
    void ImportData(const QString& folder, const IDataSnapBrokerPtr& broker) override;
};
