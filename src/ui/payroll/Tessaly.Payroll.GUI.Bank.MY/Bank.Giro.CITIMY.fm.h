#pragma once
// The salary-credit dialog of Citibank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_CITIMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_CITIMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "CITIMY")
    {
    }
};
