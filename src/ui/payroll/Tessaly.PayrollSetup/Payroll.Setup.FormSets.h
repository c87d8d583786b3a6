#pragma once
// The payroll's form-set setups: the pay-sheet documents of each layout era,
// the transaction grids of every kind of pay item (open and pending), the
// payroll process document, and the classic browse-and-entry sets of the
// master data with the company profile. Every call makes a new setup.

#include "Report.FormSet.h"

// The pay-sheet detail datasets of every era, in catalog order: the
// dataset and its business object in the 2008, the 2009/2012 and the
// 2016-on layouts (empty where the era has no such dataset).
struct TPaySheetDetailRow {
    const char* DataSet;
    const char* BO2008;
    const char* BO2009;
    const char* BO2016;
};
const std::vector<TPaySheetDetailRow>& PaySheetDetailRows();

class TSetup_PaySheet {
public:
    static TFormSetDocumentSetup NewPaySheet_2008(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2009(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2012(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2016(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2018(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2019(const TCatalog_ValuesPtr& printParams);
    static TFormSetDocumentSetup NewPaySheet_2022(const TCatalog_ValuesPtr& printParams);
    // The era of a pay year's screens (years before 2008 take 2008's).
    static TFormSetDocumentSetup NewPaySheet(int payYear, const TCatalog_ValuesPtr& printParams);
};

class TSetup_Trans {
public:
    static TGridFormSetSetup NewAdvanceDeduct();
    static TGridFormSetSetup NewAdvancePaid();
    static TGridFormSetSetup NewAllowance();
    static TGridFormSetSetup NewBonus();
    static TGridFormSetSetup NewClaim();
    static TGridFormSetSetup NewCommission();
    static TGridFormSetSetup NewCompensation();
    static TGridFormSetSetup NewCP38();
    static TGridFormSetSetup NewDeduction();
    static TGridFormSetSetup NewDirector();
    static TGridFormSetSetup NewLoan();
    static TGridFormSetSetup NewOvertime();
    static TGridFormSetSetup NewPaidLeave();
    static TGridFormSetSetup NewTaxBenefit();
    static TGridFormSetSetup NewTaxDeduction();
    static TGridFormSetSetup NewTaxReceipt();
    static TGridFormSetSetup NewUnpaidLeave();
    static TGridFormSetSetup NewWages();
    static TGridFormSetSetup NewPendingAdvanceDeduct();
    static TGridFormSetSetup NewPendingAdvancePaid();
    static TGridFormSetSetup NewPendingAllowance();
    static TGridFormSetSetup NewPendingBonus();
    static TGridFormSetSetup NewPendingClaim();
    static TGridFormSetSetup NewPendingCommission();
    static TGridFormSetSetup NewPendingCompensation();
    static TGridFormSetSetup NewPendingCP38();
    static TGridFormSetSetup NewPendingDeduction();
    static TGridFormSetSetup NewPendingDirector();
    static TGridFormSetSetup NewPendingLoan();
    static TGridFormSetSetup NewPendingOvertime();
    static TGridFormSetSetup NewPendingPaidLeave();
    static TGridFormSetSetup NewPendingTaxBenefit();
    static TGridFormSetSetup NewPendingTaxDeduction();
    static TGridFormSetSetup NewPendingUnpaidLeave();
    static TGridFormSetSetup NewPendingWages();
    // Every open grid (tax receipt last) and every pending grid, in the
    // order above.
    static std::vector<TGridFormSetSetup> OpenGrids();
    static std::vector<TGridFormSetSetup> PendingGrids();
    static TFormSetDocumentSetup NewProcess(const QString& caption);
};

class TSetup_PR {
public:
    static TClassicFormSetSetup NewAllowance();
    static TClassicFormSetSetup NewClaim();
    static TClassicFormSetSetup NewCommission();
    static TClassicFormSetSetup NewContribution();
    static TClassicFormSetSetup NewDeduction();
    static TClassicFormSetSetup NewFrequency();
    static TClassicFormSetSetup NewOvertime();
    static TClassicFormSetSetup NewPaymentMethod();
    static TClassicFormSetSetup NewWages();
    static std::vector<TClassicFormSetSetup> MasterData();
    static TFormSetDocumentSetup NewProfile();
};
