#pragma once
// The salary-credit dialog of China Construction Bank; its formats and controls are its
// descriptor's (Bank.Giro.Dialog.cpp).

#include "Bank.Giro.Dialog.h"

class TESSALY_LOCAL TBankGiro_PCBCMY final : public TBankGiroDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBankGiro_PCBCMY(QWidget* owner = nullptr)
        : TBankGiroDialog(owner, "PCBCMY")
    {
    }
};
