#pragma once
// The migration from UBS payroll's data folder of FoxPro tables: branches,
// categories, departments, projects, races, allowance and deduction codes
// and employees with their children and fixed items, each created only
// when its code is new.

#include "Payroll.Migration.h"

class TDataImport_UBS : public TDataImport_Migration {
public:
    // The code of an allowance or deduction counter: "AL" and at least two
    // digits ("AL07", "AL123").
    static QString CounterCode(const char* prefix, int64_t counter);
    // Postcode, town and state, each trimmed, joined by single blanks.
    static QString Address3(const QString& postcode, const QString& town, const QString& state);
    static QString DigitsOnly(const QString& text);

protected:
    void ImportData(const QString& folder, const IDataSnapBrokerPtr& broker) override;
};
