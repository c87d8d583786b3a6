#pragma once
// Payroll's calendar sources. The daily one marks, in a month, the days on
// which pending items of one kind were posted (items no pay run has taken,
// by the rule of the pending kinds): the days the pending grid lists the
// entries under. The monthly one lists each month's pay runs of a year:
// the run's process date as caption, its key as key.
//
// Both start at the session's working date (today without one) and read
// through the session's company unless given a broker: the payroll tier's
// lists "Payroll.Pending.Day.OPF" and "Payroll.Process.Year.OPF".

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "Grid.CalendarFactory.h"

class TDailyFactory_PayrollProcess : public TDailyFactory {
public:
    // transTable must be the pending table of the kind (the kinds' list
    // says which); another is refused.
    TDailyFactory_PayrollProcess(QString piType, QString transTable, QString caption, IDataSnapBrokerPtr broker = nullptr);
    static std::unique_ptr<TDailyFactory_PayrollProcess> New(const QString& piType, const QString& transTable, const QString& caption);
    std::vector<TDateTime> GetList() override;

private:
    QString FPIType;
    QString FTransTable;
    IDataSnapBrokerPtr FBroker;
};

class TMonthlyFactory_PayrollProcess : public TMonthlyFactory {
public:
    explicit TMonthlyFactory_PayrollProcess(IDataSnapBrokerPtr broker = nullptr);
    static std::unique_ptr<TMonthlyFactory_PayrollProcess> New();
    IValuePtr GetKey() const override;
    void Recalculate() override;

private:
    IDataSnapBrokerPtr FBroker;
};

