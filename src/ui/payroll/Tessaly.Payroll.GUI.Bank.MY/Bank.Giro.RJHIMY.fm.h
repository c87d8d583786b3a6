#pragma once
// The salary-credit dialog of Al Rajhi Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_RJHIMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_RJHIMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "RJHIMY")
    {
    }
};
