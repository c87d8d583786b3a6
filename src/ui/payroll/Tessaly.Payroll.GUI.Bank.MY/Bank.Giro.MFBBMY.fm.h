#pragma once
// The salary-credit dialog of Alliance Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_MFBBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_MFBBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "MFBBMY")
    {
    }
};
