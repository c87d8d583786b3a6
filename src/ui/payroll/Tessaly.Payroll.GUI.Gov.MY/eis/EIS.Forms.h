#pragma once
// The EIS returns' forms: EIS Lampiran 1 (the month's parameter form, and
// the data form of one row per contributing employee whose "Save To File"
// offers the agency and the banks), the parameters of EIS Borang 2, and the
// joint SOCSO and EIS return (parameters, data form and the agency's write
// form; the agency takes it in one file, with no bank to choose).

#include "Contrib.Forms.h"
#include "EIS.Lampiran1.h"
#include "SOCSOEIS.h"

class TPF_EIS_Lampiran1 : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_EIS_Lampiran1(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TDF_EIS_Lampiran1 : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_EIS_Lampiran1(QWidget* owner = nullptr);
    // The document of the rows the grid shows, in its order.
    void DP_To_Lampiran1(EIS_Lampiran1::TLampiran1& a) const;
    void SaveToFile() override;
};

// Printed from its template alone: no data form.
class TPF_EIS_Borang2 : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_EIS_Borang2(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TPF_SOCSO_EIS_Contrib : public TContribMonthPF, public IReportParamForm {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPF_SOCSO_EIS_Contrib(QWidget* owner = nullptr);
    std::vector<std::pair<QString, IValuePtr>> GetDataParams() override;
};

class TDF_SOCSO_EIS_Contrib : public TContribDF {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDF_SOCSO_EIS_Contrib(QWidget* owner = nullptr);
    void DP_To_SOCSOEIS(SOCSOEIS::TSOCSOEIS& a) const;
    // Straight to the agency's write dialog.
    void SaveToFile() override;
};

// The agency's write forms of Lampiran 1 and of the joint return: the
// folder and "Save" (the banks' dialogs of Lampiran 1 are in
// EIS.Lampiran1.Banks.h).
class TESSALY_LOCAL TWF_SOCSOEIS_PERKESO final : public TContribAgencyWizardOf<SOCSOEIS::TSOCSOEIS, SOCSOEIS::TExport_SOCSOEISCatalog> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_SOCSOEIS_PERKESO(QWidget* owner = nullptr);
};

class TESSALY_LOCAL TWF_EIS_Lampiran1_PERKESO final : public TContribAgencyWizardOf<EIS_Lampiran1::TLampiran1, EIS_Lampiran1::TExport_Lampiran1Catalog> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TWF_EIS_Lampiran1_PERKESO(QWidget* owner = nullptr);
};
