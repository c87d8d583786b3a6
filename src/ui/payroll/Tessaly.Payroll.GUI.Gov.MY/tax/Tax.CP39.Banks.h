#pragma once
// The banks' write dialogs of CP39 (and CP39A): the payment of the month's
// tax deductions through a bank's bulk-payment file, one small class per
// bank over the family's dialog, each naming its bank's descriptor
// (Tax.CP39.Banks.cpp).

#include "Bank.Write.Dialog.h"
#include "Tax.CP39.h"

class QAction;

// The family's dialog over the descriptor of a bank code.
class TESSALY_LOCAL TCP39BankDialog : public TContribBankDialogOf<CP39::TCP39, CP39::TExport_CP39Catalog> {
public:
    TCP39BankDialog(QWidget* owner, const char* code);
    // The descriptor of a bank code; an unknown code raises EKeyNotFound.
    static TBankDescriptor Bank(const QString& code);
    static QStringList Codes();
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_AFBQMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_AFBQMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "AFBQMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_ARBKMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_ARBKMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "ARBKMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_CIBBMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_CIBBMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "CIBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_HBMBMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_HBMBMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "HBMBMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_HLBBMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_HLBBMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "HLBBMY")
    {
    }
};

// Maybank: the employer's tax letters of each format stand behind the
// pages' "More".
class TESSALY_LOCAL TWF_Tax_BorangCP39_MBBEMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_MBBEMY(QWidget* owner = nullptr);
    QAction* More() const { return FMore; }
    // Shows or hides the "Employer Tax No." rows of both formats.
    void ShowMore(bool on);

private:
    QAction* FMore;
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_MFBBMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_MFBBMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "MFBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_OCBCMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_OCBCMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "OCBCMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_PBBEMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_PBBEMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "PBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_PHBMMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_PHBMMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "PHBMMY")
    {
    }
};

class TESSALY_LOCAL TWF_Tax_BorangCP39_RHBBMY final : public TCP39BankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_Tax_BorangCP39_RHBBMY(QWidget* owner = nullptr)
        : TCP39BankDialog(owner, "RHBBMY")
    {
    }
};
