#pragma once
// The carry-forward script generated from its settings: last year's balance,
// capped at a number of days when the company caps it.

#include <QtCore/QString>
#include <memory>

#include "Bcd.h"
#include "Intf.h"

class IScriptParams_CalcBF : public virtual IInterface {
public:
    virtual bool GetCFLeaveBalanceMax() const = 0;
    virtual TBcd GetCustomDays() const = 0;
    virtual QString GetText() const = 0;
    virtual void SetCFLeaveBalanceMax(bool value) = 0;
    virtual void SetCustomDays(const TBcd& value) = 0;
};
using IScriptParams_CalcBFPtr = std::shared_ptr<IScriptParams_CalcBF>;

class TScriptParams_CalcBF : public TInterfacedObject, public virtual IScriptParams_CalcBF {
public:
    // aParams: name=value lines; known names override the defaults.
    explicit TScriptParams_CalcBF(const QString& aParams = QString());
    ~TScriptParams_CalcBF() override;

    bool GetCFLeaveBalanceMax() const override;
    TBcd GetCustomDays() const override;
    QString GetText() const override;
    void SetCFLeaveBalanceMax(bool value) override;
    void SetCustomDays(const TBcd& value) override;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

class TLeaveCalcBFScript {
public:
    // The script with its settings comment and its stamp.
    static QString GetScript(const IScriptParams_CalcBFPtr& params);
};
