#pragma once
// Appending pending items to a pay run: before the run computes, one pending
// row of amount 0 per employee for each kind of item the run computes (for
// allowances and deductions, one per employee and chosen code), written
// through the pending items' bindings, so the rows meet the rules of rows a
// user enters. The user then fills the amounts on the pay sheet.
//
// The rows are written through the broker given: a run hands its own
// connection, so the rows belong to the run's transaction and a refused or
// failed run leaves none.

#include <QtCore/QStringList>
#include <functional>

#include "DataSnap.Catalog.h"
#include "DataSnap.Session.h"
#include "DateTime.h"

class TPendingTransGenerator {
public:
    // Every kind off, no code, no employee, posted today.
    TPendingTransGenerator();

    TPendingTransGenerator& SetWage(bool value) { FWage = value; return *this; }
    TPendingTransGenerator& SetOvertime(bool value) { FOvertime = value; return *this; }
    TPendingTransGenerator& SetCommission(bool value) { FCommission = value; return *this; }
    TPendingTransGenerator& SetDirectorFee(bool value) { FDirectorFee = value; return *this; }
    TPendingTransGenerator& SetBonus(bool value) { FBonus = value; return *this; }
    TPendingTransGenerator& SetPaidLeave(bool value) { FPaidLeave = value; return *this; }
    TPendingTransGenerator& SetCompensation(bool value) { FCompensation = value; return *this; }
    TPendingTransGenerator& SetLoan(bool value) { FLoan = value; return *this; }
    TPendingTransGenerator& SetTaxCP38(bool value) { FTaxCP38 = value; return *this; }
    TPendingTransGenerator& SetUnpaidLeave(bool value) { FUnpaidLeave = value; return *this; }
    TPendingTransGenerator& SetAllowance(bool value) { FAllowance = value; return *this; }
    TPendingTransGenerator& SetDeduction(bool value) { FDeduction = value; return *this; }
    TPendingTransGenerator& SetAllowanceList(const QStringList& codes) { FAllowanceList = codes; return *this; }
    TPendingTransGenerator& SetDeductionList(const QStringList& codes) { FDeductionList = codes; return *this; }
    TPendingTransGenerator& SetEmployees(const QStringList& codes) { FEmployees = codes; return *this; }
    TPendingTransGenerator& SetPostDate(TDateTime date) { FPostDate = date; return *this; }

    // Writes the rows, kind by kind, each kind one apply of its binding. A
    // binding that refuses ends it; kinds already written stay for the
    // caller's transaction to keep or undo. The rows are set by name on the
    // framework's plain business object over the binding's client module.
    void Execute(const IDataSnapBrokerPtr& broker) const;
    // The same with the persistence of each binding made by the function
    // given (the bindings' own factory above).
    using TPersistenceMaker = std::function<IBOPFPtr(TPersistenceClass, const IDataSnapBrokerPtr&, const QString& binding)>;
    void Execute(const IDataSnapBrokerPtr& broker, const TPersistenceMaker& persistenceOf) const;

    // The bindings the settings write, in the order written.
    QStringList BindingNames() const;

private:
    bool FWage = false, FOvertime = false, FCommission = false, FDirectorFee = false, FBonus = false, FPaidLeave = false, FCompensation = false,
         FLoan = false, FTaxCP38 = false, FUnpaidLeave = false, FAllowance = false, FDeduction = false;
    QStringList FAllowanceList, FDeductionList, FEmployees;
    TDateTime FPostDate;
};

// A pay run that appends pending rows writes them for the user who asked for
// the run: the server rule that starts it hands its broker (the apply's
// connection and the requesting session) to the processor.
class IPayrollProcessor_Requester : public virtual IInterface {
public:
    virtual void SetRequester(const IDataSnapBrokerPtr& broker) = 0;
};
