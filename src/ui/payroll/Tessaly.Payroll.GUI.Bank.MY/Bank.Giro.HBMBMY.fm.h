#pragma once
// The salary-credit dialog of HSBC; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_HBMBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_HBMBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "HBMBMY")
    {
    }
};
