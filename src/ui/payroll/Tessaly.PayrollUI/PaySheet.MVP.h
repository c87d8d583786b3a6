#pragma once
// The base of every year's pay-sheet screen: the model holds the run's key
// and the employee's code, the view its host window (whose caption is the
// code), and the presenter keeps alive, as long as it lives, what is added
// to it (the year package's controller, so the package stays loaded while
// its screen is open).

#include <functional>

#include "BO.h"
#include "MVP.h"

class QWidget;

class IPaySheetModel : public virtual IMVPModel {
public:
    static constexpr const char* IID = "{1554A555-2ECA-4D59-B9E1-607D58123AF2}";
    virtual QString GetCode() const = 0;
    virtual int64_t GetPayrollKey() const = 0;
};
using IPaySheetModelPtr = std::shared_ptr<IPaySheetModel>;

class TPaySheetModel : public TMVPModel, public virtual IPaySheetModel {
public:
    TPaySheetModel(int64_t payrollKey, QString code)
        : FCode(std::move(code))
        , FPayrollKey(payrollKey)
    {
    }
    QString GetCode() const override { return FCode; }
    int64_t GetPayrollKey() const override { return FPayrollKey; }

private:
    QString FCode;
    int64_t FPayrollKey;
};

class TPaySheetPresenter : public TMVPPresenter {
public:
    // The host window is the view's; its caption is the employee's code.
    TPaySheetPresenter(int64_t payrollKey, const QString& code, QWidget* host);

    void AddProperty(const IInterfacePtr& property) { FProperties.push_back(property); }
    const std::vector<IInterfacePtr>& GetProperties() const { return FProperties; }
    IPaySheetModelPtr PaySheetModel() const;

private:
    std::vector<IInterfacePtr> FProperties;
};

// Recomputes the statutory contributions of the pay sheet being edited,
// with the calculator of its pay year; the forced form first sets the
// sheet's Dirty, so contributions the user typed over are recomputed too.
// Outside an edit the user is told to edit first and nothing changes.
// Nothing is saved: the user saves or cancels the edit.
class TCommand_CalculateContrib : public TMVPCommand {
public:
    TCommand_CalculateContrib(QString id, IBOPtr bo, std::function<bool()> editing, bool recalculate);

protected:
    void DoExecute() override;

private:
    IBOPtr FBO;
    std::function<bool()> FEditing;
    bool FRecalculate;
};
