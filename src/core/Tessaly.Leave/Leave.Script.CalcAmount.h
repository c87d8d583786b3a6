#pragma once
// The unpaid-leave amount script generated from its settings: the daily rate
// of one leave day, from the chosen pay terms over the chosen number of days.

#include <QtCore/QString>
#include <cstdint>
#include <memory>

#include "Intf.h"

class IScriptParams_CalcAmount : public virtual IInterface {
public:
    virtual int32_t GetCustomWorkingDays() const = 0;
    virtual bool GetDefaultWages() const = 0;
    virtual bool GetDefaultAllowance() const = 0;
    virtual QString GetText() const = 0;
    virtual bool GetWages() const = 0;
    virtual bool GetAllowance() const = 0;
    // The divisor: 0 the days between the period's start and end date, 1 the
    // days of the pay month, 2 CustomWorkingDays.
    virtual uint8_t GetWorkingDaysOption() const = 0;
    virtual void SetCustomWorkingDays(int32_t value) = 0;
    virtual void SetDefaultWages(bool value) = 0;
    virtual void SetDefaultAllowance(bool value) = 0;
    virtual void SetWages(bool value) = 0;
    virtual void SetAllowance(bool value) = 0;
    virtual void SetWorkingDaysOption(uint8_t value) = 0;
};
using IScriptParams_CalcAmountPtr = std::shared_ptr<IScriptParams_CalcAmount>;

class TScriptParams_CalcAmount : public TInterfacedObject, public virtual IScriptParams_CalcAmount {
public:
    // aParams: name=value lines; known names override the defaults.
    explicit TScriptParams_CalcAmount(const QString& aParams = QString());
    ~TScriptParams_CalcAmount() override;

    int32_t GetCustomWorkingDays() const override;
    bool GetDefaultWages() const override;
    bool GetDefaultAllowance() const override;
    QString GetText() const override;
    bool GetWages() const override;
    bool GetAllowance() const override;
    uint8_t GetWorkingDaysOption() const override;
    void SetCustomWorkingDays(int32_t value) override;
    void SetDefaultWages(bool value) override;
    void SetDefaultAllowance(bool value) override;
    void SetWages(bool value) override;
    void SetAllowance(bool value) override;
    void SetWorkingDaysOption(uint8_t value) override;

private:
    struct TData;
    std::unique_ptr<TData> FData;
};

class TLeaveCalcAmountScript {
public:
    // The script with its settings comment and its stamp. Never fails on the
    // settings: with no term chosen the script does not compile.
    static QString GetScript(const IScriptParams_CalcAmountPtr& params);
};
