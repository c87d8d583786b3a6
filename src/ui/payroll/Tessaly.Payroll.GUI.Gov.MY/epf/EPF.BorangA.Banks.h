#pragma once
// The banks' write dialogs of EPF Borang A: one small class per bank over the
// family's dialog, each naming its bank's descriptor (EPF.BorangA.Banks.cpp).

#include "Bank.Write.Dialog.h"
#include "EPFA.h"

// The family's dialog over the descriptor of a bank code.
class TESSALY_LOCAL TEPFBankDialog : public TContribBankDialogOf<EPFA::TA, EPFA::TExport_ACatalog> {
public:
    TEPFBankDialog(QWidget* owner, const char* code);
    // The descriptor of a bank code; an unknown code raises EKeyNotFound.
    static TBankDescriptor Bank(const QString& code);
    static QStringList Codes();
    // The UOB format carries the run's rates: the one rate every employee
    // of the month was paid at, else the year's default.
    void Visit(EPFA::TA& a) override;
};

class TESSALY_LOCAL TWF_EPFBorangA_AFBQMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_AFBQMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "AFBQMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_ARBKMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_ARBKMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "ARBKMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_CIBBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_CIBBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "CIBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_HBMBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_HBMBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "HBMBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_HLBBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_HLBBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "HLBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_MBBEMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_MBBEMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "MBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_MFBBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_MFBBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "MFBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_OCBCMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_OCBCMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "OCBCMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_PBBEMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_PBBEMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "PBBEMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_PHBMMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_PHBMMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "PHBMMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_RHBBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_RHBBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "RHBBMY")
    {
    }
};

class TESSALY_LOCAL TWF_EPFBorangA_UOVBMY final : public TEPFBankDialog {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EPFBorangA_UOVBMY(QWidget* owner = nullptr)
        : TEPFBankDialog(owner, "UOVBMY")
    {
    }
};
