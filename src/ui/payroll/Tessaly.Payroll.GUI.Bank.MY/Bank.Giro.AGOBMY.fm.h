#pragma once
// The salary-credit dialog of Agro Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_AGOBMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_AGOBMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "AGOBMY")
    {
    }
};
