#pragma once
// The salary-credit dialog of AmBank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_ARBKMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_ARBKMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "ARBKMY")
    {
    }
};
