#pragma once
// The salary-credit dialog of Hong Leong Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_HLBBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_HLBBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "HLBBMY")
    {
    }
};
