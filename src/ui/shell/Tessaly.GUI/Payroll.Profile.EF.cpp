/*
 * Edits the single company profile record: company details, remark styling, logo, statutory and
 * mail settings, and the links to two shared cloud folders. The constructor builds the editors and
 * ties most of them to fields through FBinder, then Open loads the record, settles FCanEdit from
 * the user's rights and hands the record to the binder. Browse follows a load or a successful save
 * and brings everything the binder does not handle into line with the record. FStyle and FShared
 * are working copies of what the record says about the remark's look and the shared folders; a
 * method that changes one also writes the field behind it.
 */
#include "Payroll.Profile.EF.h"

#include <QtCore/QFile>
#include <QtCore/QTimeZone>
#include <QtGui/QCloseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include "App.ResStr.h"
#include "App.Session.h"
#include "BO.Binding.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Profile.Names.h"
#include "Dialog.Service.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Payroll.Profile.Drive.h"

namespace {
// The name the profile's binding is asked for under; Open fails with a message when nothing is
// registered for it.
const QString kProfileBinding = QStringLiteral("Payroll.Profile.OPF");
// These two field names also serve as the entries of FShared, so they identify a shared folder as
// well as the field holding its link.
const QString kURLOpen = QStringLiteral("URL_Quarvel");
const QString kURLRestricted = QStringLiteral("URL_Restricted");
const QString kLogo = QStringLiteral("Logo");
const QString kSIC = QStringLiteral("SIC");

// Takes what QColor reads, such as #ff0000 or red. Other text gives an invalid colour, which the
// style treats as no colour chosen.
QColor ProfileColour(const QString& text)
{
    const QColor c(text);
    return c.isValid() ? c : QColor();
}
} // namespace

// Reads the remark's look from CSS-like declarations. For "font-weight: bold; color:#ff0000" the
// loop sets Bold and then a red Font, and leaves the rest at its defaults. Names are compared
// without regard to case or surrounding blanks, and when a name occurs twice the later one wins.
TRemarkStyle TRemarkStyle::FromText(const QString& markup)
{
    TRemarkStyle s;
    for (const QString& declaration : markup.split(u';', Qt::SkipEmptyParts)) {
        // A piece without a colon is skipped, so one malformed declaration does not spoil the
        // others.
        const int colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).simplified().toLower();
        if (name == u"background-color")
            s.Background = ProfileColour(value);
        else if (name == u"color")
            s.Font = ProfileColour(value);
        else if (name == u"font-weight")
            s.Bold = value == u"bold";
        else if (name == u"font-style")
            s.Italic = value == u"italic";
        else if (name == u"text-decoration") {
            // One declaration carries both lines, so the value is split into words: "underline
            // line-through" sets both flags, and "none" clears both.
            s.Underline = value.split(u' ').contains(QStringLiteral("underline"));
            s.Strikethrough = value.split(u' ').contains(QStringLiteral("line-through"));
        }
    }
    return s;
}

// Writes the style back in a fixed order, leaving out whatever is not set, so a plain style
// becomes an empty string. Bold on a red background gives
// "background-color:#FF0000;font-weight:bold", which FromText reads back to the same style.
QString TRemarkStyle::ToText() const
{
    QStringList out;
    const auto hex = [](const QColor& c) { return c.name(QColor::HexRgb).toUpper(); };
    if (Background.isValid())
        out << QStringLiteral("background-color:") + hex(Background);
    if (Font.isValid())
        out << QStringLiteral("color:") + hex(Font);
    if (Bold)
        out << QStringLiteral("font-weight:bold");
    if (Italic)
        out << QStringLiteral("font-style:italic");
    // The two words are joined by a blank and trimmed: with strikethrough alone the join gives "
    // line-through", and the trim removes the leading blank.
    if (Underline || Strikethrough)
        out << QStringLiteral("text-decoration:")
                + QStringList({ Underline ? QStringLiteral("underline") : QString(), Strikethrough ? QStringLiteral("line-through") : QString() })
                      .join(u' ')
                      .trimmed();
    return out.join(u';');
}

TEF_Payroll_Profile::TEF_Payroll_Profile(QWidget* owner)
    : QWidget(owner)
    , FBinder(new TEntryFormBinder(this))
    , FPages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("EF_Payroll_Profile"));
    setWindowTitle(QStringLiteral("Company Profile"));
    // The three choosers are held as callables, and the methods using them read an empty answer as
    // a cancel: an invalid colour, no numbers or an empty file name changes nothing.
    FChooseColor = [this](const QColor& current) { return QColorDialog::getColor(current, this, QString(), QColorDialog::DontUseNativeDialog); };
    FRegNoUpdater = [this](const QString& company, const QString& oldNo) { return TSSM_RegNo_Updater_Single::Execute(company, oldNo, this); };
    FChooseLogo = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Logo"), QString(), QStringLiteral("Pictures (*.png *.jpg *.jpeg *.bmp *.gif)"));
    };

    // Header.
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("pnHeader"));
    auto* form = new QFormLayout(header);
    // The object name is "ed" plus the field name, the same rule as in AddLine.
    const auto line = [&](const QString& caption, const QString& field) {
        auto* e = new QLineEdit(header);
        e->setObjectName(QStringLiteral("ed") + field);
        form->addRow(caption, e);
        FBinder->Bind(e, field);
        return e;
    };
    line(QStringLiteral("Company Name"), QStringLiteral("CompanyName"));
    line(QStringLiteral("Company Alias"), QStringLiteral("CompanyAlias"));
    line(QStringLiteral("Reg No (New)"), QStringLiteral("BRN2"));
    auto* brnRow = new QWidget(header);
    auto* brnLayout = new QHBoxLayout(brnRow);
    brnLayout->setContentsMargins(0, 0, 0, 0);
    auto* brn = new QLineEdit(brnRow);
    brn->setObjectName(QStringLiteral("edBRN"));
    FLookup = new QPushButton(QStringLiteral("..."), brnRow);
    FLookup->setObjectName(QStringLiteral("btnRegNoLookup"));
    brnLayout->addWidget(brn, 1);
    brnLayout->addWidget(FLookup);
    form->addRow(QStringLiteral("(Old)"), brnRow);
    FBinder->Bind(brn, QStringLiteral("BRN"));
    // The lookup runs inside TDialogs::Guard, as do the other handlers here whose work may raise
    // an error.
    connect(FLookup, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { LookupRegistrationNumber(); }); });

    auto* remarkRow = new QWidget(header);
    auto* remarkLayout = new QVBoxLayout(remarkRow);
    remarkLayout->setContentsMargins(0, 0, 0, 0);
    auto* styleBar = new QHBoxLayout();
    const auto styleButton = [&](const QString& caption, const QString& name) {
        auto* b = new QToolButton(remarkRow);
        b->setText(caption);
        b->setObjectName(name);
        styleBar->addWidget(b);
        return b;
    };
    FBold = styleButton(QStringLiteral("Bold"), QStringLiteral("btnBold"));
    FItalic = styleButton(QStringLiteral("Italic"), QStringLiteral("btnItalic"));
    FUnderline = styleButton(QStringLiteral("Underline"), QStringLiteral("btnUnderline"));
    FStrikethrough = styleButton(QStringLiteral("Strikethrough"), QStringLiteral("btnStrikethrough"));
    // Hidden but still connected and kept in step: a line-through already in the markup is read,
    // shown on the remark and written back when another style button is used.
    FStrikethrough->hide();
    FFontColor = styleButton(QStringLiteral("Font Color"), QStringLiteral("btnFontColor"));
    FBackColor = styleButton(QStringLiteral("Background Color"), QStringLiteral("btnBackgroundColor"));
    styleBar->addStretch(1);
    // Checkable buttons report their new state through toggled; the two colour buttons only open a
    // chooser and so use clicked.
    for (auto* b : { FBold, FItalic, FUnderline, FStrikethrough })
        b->setCheckable(true);
    connect(FBold, &QToolButton::toggled, this, [this](bool on) { SetStyleFlag(QStringLiteral("Bold"), on); });
    connect(FItalic, &QToolButton::toggled, this, [this](bool on) { SetStyleFlag(QStringLiteral("Italic"), on); });
    connect(FUnderline, &QToolButton::toggled, this, [this](bool on) { SetStyleFlag(QStringLiteral("Underline"), on); });
    connect(FStrikethrough, &QToolButton::toggled, this, [this](bool on) { SetStyleFlag(QStringLiteral("Strikethrough"), on); });
    connect(FFontColor, &QToolButton::clicked, this, [this] { ChooseColor(false); });
    connect(FBackColor, &QToolButton::clicked, this, [this] { ChooseColor(true); });
    FRemark = new QPlainTextEdit(remarkRow);
    FRemark->setObjectName(QStringLiteral("edRemark"));
    FRemark->setMaximumHeight(60);
    remarkLayout->addLayout(styleBar);
    remarkLayout->addWidget(FRemark);
    form->addRow(QStringLiteral("Remark"), remarkRow);
    FBinder->Bind(FRemark, QStringLiteral("Remark"));
    FLogo = new QLabel(header);
    FLogo->setObjectName(QStringLiteral("imLogo"));
    FLogo->setFixedSize(160, 80);
    FLogo->setAlignment(Qt::AlignCenter);
    auto* logoRow = new QWidget(header);
    auto* logoLayout = new QHBoxLayout(logoRow);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->addWidget(FLogo);
    FLogoLoad = new QPushButton(QStringLiteral("Load..."), logoRow);
    FLogoLoad->setObjectName(QStringLiteral("btnLogoLoad"));
    FLogoClear = new QPushButton(QStringLiteral("Clear"), logoRow);
    FLogoClear->setObjectName(QStringLiteral("btnLogoClear"));
    logoLayout->addWidget(FLogoLoad);
    logoLayout->addWidget(FLogoClear);
    logoLayout->addStretch(1);
    form->addRow(QStringLiteral("Logo"), logoRow);
    // The file is chosen first and an empty name ends it there; LoadLogo raises an error for a
    // file it cannot use.
    connect(FLogoLoad, &QPushButton::clicked, this, [this] {
        const QString file = FChooseLogo ? FChooseLogo() : QString();
        if (!file.isEmpty())
            TDialogs::Guard([&] { LoadLogo(file); });
    });
    connect(FLogoClear, &QPushButton::clicked, this, [this] { TDialogs::Guard([this] { ClearLogo(); }); });

    // Pages.
    FPages->setObjectName(QStringLiteral("pcMain"));
    QWidget* general = AddPage(QStringLiteral("General"), QStringLiteral("tsGeneral"),
        { { "Attention", "Attention" }, { "Address", "Address1" }, { "", "Address2" }, { "", "Address3" }, { "", "Address4" }, { "City", "City" },
            { "Post Code", "PostCode" }, { "State", "State" }, { "Phone 1", "Phone1" }, { "Phone 2", "Phone2" }, { "Fax", "Fax1" },
            { "E-Mail", "EMail" }, { "Nature of Business", "BizNature" } });
    // The industry code is not bound through FBinder: this handler writes it to the record and
    // Browse fills it from there. A cleared code is stored as null, not as an empty text.
    FSIC = new TLookupEdit(general);
    FSIC->setObjectName(QStringLiteral("edSIC"));
    static_cast<QFormLayout*>(general->layout())->addRow(QStringLiteral("Industry Code"), FSIC);
    connect(FSIC, &TLookupEdit::ValueChanged, this, [this](const QString& code) {
        const IBOPtr& record = FBinder->Record();
        if (FCanEdit && record && record->IsFilled())
            TDialogs::Guard([&] { record->SetFieldValue(kSIC, code.isEmpty() ? TVariant() : TVariant(code)); });
    });
    auto* zone = new QComboBox(general);
    zone->setObjectName(QStringLiteral("cbTimeZone"));
    // The choices are the zone ids this computer knows, so the list can differ from one machine to
    // another.
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        zone->addItem(QString::fromLatin1(id));
    static_cast<QFormLayout*>(general->layout())->addRow(QStringLiteral("Time Zone"), zone);
    FBinder->Bind(zone, QStringLiteral("TimeZone"));

    AddPage(QStringLiteral("EPF"), QStringLiteral("tsEPF"),
        { { "Branch", "EPF_Branch" }, { "Employer No.", "EPF_EmployerNo" }, { "Code", "EPF_Code" }, { "Address", "EPF_Addr1" }, { "", "EPF_Addr2" },
            { "", "EPF_Addr3" }, { "", "EPF_Addr4" }, { "Phone", "EPF_Phone" }, { "Fax", "EPF_Fax" } });
    AddPage(QStringLiteral("TAX"), QStringLiteral("tsTAX"),
        { { "Branch", "Tax_Branch" }, { "Employer No.", "Tax_EmployerNo" }, { "Address", "Tax_Addr1" }, { "", "Tax_Addr2" }, { "", "Tax_Addr3" },
            { "", "Tax_Addr4" }, { "Phone", "Tax_Phone" }, { "Fax", "Tax_Fax" } });
    QWidget* socso = AddPage(QStringLiteral("SOCSO"), QStringLiteral("tsSOCSO"),
        { { "Branch", "SOC_Branch" }, { "SOCSO Employer No. (New)", "SOC_EmployerNo_201407" }, { "SOCSO Employer No. (Old)", "SOC_EmployerNo" },
            { "Address", "SOC_Addr1" }, { "", "SOC_Addr2" }, { "", "SOC_Addr3" }, { "", "SOC_Addr4" }, { "Phone", "SOC_Phone" }, { "Fax", "SOC_Fax" } });
    // Only greyed to set it apart from the new number above it; it stays bound and can be edited.
    if (auto* old = socso->findChild<QLineEdit*>(QStringLiteral("edSOC_EmployerNo")))
        old->setStyleSheet(QStringLiteral("color: grey"));
    // A rate is typed as text and read exactly.
    AddPage(QStringLiteral("HRDF"), QStringLiteral("tsHRDF"), { { "HRDF Rate %", "HRDFRate" } });
    AddPage(QStringLiteral("Zakat"), QStringLiteral("tsZakat"), { { "Employer No.", "ZAKAT_EmployerNo" } });
    AddPage(QStringLiteral("Tabung Haji"), QStringLiteral("tsTabungHaji"), { { "Employer No.", "TH_EmployerNo" } });
    AddPage(QStringLiteral("Officer"), QStringLiteral("tsOfficer"),
        { { "Name", "Officer_Name" }, { "I/C No.", "Officer_IC" }, { "Job Title", "Officer_JobTitle" }, { "Phone", "Officer_Phone" },
            { "E-Mail", "Officer_Email" } });
    AddPage(QStringLiteral("Dealer"), QStringLiteral("tsDealer"),
        { { "Company", "DealerCompany" }, { "Name", "DealerName" }, { "Phone 1", "DealerPhone1" }, { "Phone 2", "DealerPhone2" },
            { "Fax", "DealerFax" }, { "E-Mail", "DealerEmail" } });

    QWidget* mail = AddPage(QStringLiteral("Email Settings"), QStringLiteral("tsEmailSettings"),
        { { "SMTP Host", "SMTP_URI_Host" }, { "Port", "SMTP_URI_Port" }, { "User Name", "SMTP_URI_UserName" }, { "Password", "SMTP_URI_Passwd" } });
    if (auto* password = mail->findChild<QLineEdit*>(QStringLiteral("edSMTP_URI_Passwd")))
        password->setEchoMode(QLineEdit::Password);
    auto* tls = new QCheckBox(QStringLiteral("Use TLS"), mail);
    tls->setObjectName(QStringLiteral("cbSMTP_URI_UseTLS"));
    static_cast<QFormLayout*>(mail->layout())->addRow(QString(), tls);
    FBinder->Bind(tls, QStringLiteral("SMTP_URI_UseTLS"));
    // Added after the check box because form rows appear in the order they are added; in the list
    // passed to AddPage it would stand above Use TLS.
    AddLine(mail, QStringLiteral("Sender Name"), QStringLiteral("SMTP_URI_SenderName"));

    QWidget* cloud = AddPage(QStringLiteral("Cloud"), QStringLiteral("tsCloud"), {});
    // The first entry is spelled as std::pair so that the type of the whole list can be deduced.
    for (const auto& [caption, field] : { std::pair { "Multi-Level Approval", "MultiApproval" }, { "E-mail a notice of each leave application made in the self-service", "EmailNotif_Ombrel" } }) {
        auto* check = new QCheckBox(QString::fromLatin1(caption), cloud);
        check->setObjectName(QStringLiteral("cb") + QString::fromLatin1(field));
        static_cast<QFormLayout*>(cloud->layout())->addRow(QString(), check);
        FBinder->Bind(check, QString::fromLatin1(field));
    }

    // The page is kept in a member because Browse finds its tab by the widget and shows it only to
    // users who may edit.
    FDrivePage = AddPage(QString::fromUtf8("\u2601"), QStringLiteral("tsVeskDrive"), {});
    FDrive = new QCheckBox(QStringLiteral("Drive"), FDrivePage);
    FDrive->setObjectName(QStringLiteral("tgDrive"));
    // Shown by RefreshDrive when just one of the two folders has a link.
    FUpdatePanel = new QFrame(FDrivePage);
    FUpdatePanel->setObjectName(QStringLiteral("pnUpdateAvailable"));
    auto* panel = new QHBoxLayout(FUpdatePanel);
    panel->addWidget(new QLabel(QStringLiteral("Update available"), FUpdatePanel));
    FUpdate = new QPushButton(QStringLiteral("Update"), FUpdatePanel);
    FUpdate->setObjectName(QStringLiteral("btnUpdate"));
    panel->addWidget(FUpdate);
    auto* driveForm = static_cast<QFormLayout*>(FDrivePage->layout());
    driveForm->addRow(QString(), FDrive);
    driveForm->addRow(QString(), FUpdatePanel);
    QLineEdit* key = AddLine(FDrivePage, QStringLiteral("Google Maps API Key"), QStringLiteral("GoogleMapsAPIKey"));
    key->setEchoMode(QLineEdit::Password);
    auto* keyLink = new QLabel(QStringLiteral("Get Google Map API Key: <a href=\"https://mapsplatform.google.com/\">mapsplatform.google.com</a>"), FDrivePage);
    keyLink->setObjectName(QStringLiteral("lbGoogleMapsKeyLink"));
    keyLink->setOpenExternalLinks(true);
    driveForm->addRow(QString(), keyLink);
    // RefreshDrive also moves this check box; FSettingDrive tells that apart from a user's click,
    // which alone may start sharing or unsharing.
    connect(FDrive, &QCheckBox::toggled, this, [this](bool on) {
        if (!FSettingDrive)
            TDialogs::Guard([&] { Update(on); });
    });
    // The same call as switching Drive on: folders that already have a link are passed over, so
    // only the missing one is shared.
    connect(FUpdate, &QPushButton::clicked, this, [this] { TDialogs::Guard([&] { Update(true); }); });

    FSave = new QPushButton(QStringLiteral("Save"), this);
    FSave->setObjectName(QStringLiteral("btnSave"));
    connect(FSave, &QPushButton::clicked, this, [this] { Save(); });

    // The fields scroll where the window is short (an office laptop at
    // 1366x768); Save stays below them, always in sight.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbProfile"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setObjectName(QStringLiteral("pnProfileBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(header);
    bodyLayout->addWidget(FPages, 1);
    scroll->setWidget(body);
    FReadOnlyNote = new QLabel(LoadResString(rc_ProfileReadOnly), this);
    FReadOnlyNote->setObjectName(QStringLiteral("lbReadOnly"));
    FReadOnlyNote->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FReadOnlyNote);
    layout->addWidget(scroll, 1);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(FSave);
    layout->addLayout(buttons);

    // Must stay last, since both branches reach into widgets created above. Without a broker there
    // is no record, and Browse still puts the controls into a consistent empty state.
    if (const auto broker = TAppSession::Broker())
        Open(broker);
    else
        Browse();
}

TEF_Payroll_Profile::~TEF_Payroll_Profile() = default;

// Adds a tab with one text line for each caption and field pair. An empty caption continues the
// line above, as in the address lines. The tab widget takes ownership of the page.
QWidget* TEF_Payroll_Profile::AddPage(const QString& caption, const QString& name, const std::vector<std::pair<QString, QString>>& fields)
{
    auto* page = new QWidget();
    page->setObjectName(name);
    // The layout installs itself on the page. AddLine and the constructor cast page layouts to
    // QFormLayout, so a page made here must keep that type.
    new QFormLayout(page);
    for (const auto& [label, field] : fields)
        AddLine(page, label, field);
    FPages->addTab(page, caption);
    return page;
}

// Appends a bound text line to a page from AddPage and returns it, so the caller can adjust it
// further, for example to mask a secret.
QLineEdit* TEF_Payroll_Profile::AddLine(QWidget* page, const QString& caption, const QString& field)
{
    auto* e = new QLineEdit(page);
    e->setObjectName(QStringLiteral("ed") + field);
    static_cast<QFormLayout*>(page->layout())->addRow(caption, e);
    FBinder->Bind(e, field);
    return e;
}

// Connects the form to a broker and loads the profile. The order matters: FCanEdit and the
// binder's record must both be set before Browse, which derives every control's state from them.
void TEF_Payroll_Profile::Open(const IDataSnapBrokerPtr& broker)
{
    FBroker = broker;
    FBinding = TBOBinding::New(TPersistenceClass::Single, broker, kProfileBinding);
    if (!FBinding)
        throw EUserError(QStringLiteral("The company profile is not in this build"));
    const IBOPtr record = FBinding->Load();
    const auto session = broker ? broker->GetSession() : nullptr;
    // Without a session there is nobody whose right could be checked, so the form is read only.
    FCanEdit = session && TAccessRight(session).HasRight(QString::fromUtf16(ar_Maintain_Company_Profile));
    // The lookup is attached once and kept when Open is called again. If none is registered the
    // editor has no lookup, and Browse then leaves its value alone.
    if (!FSIC->Lookup() && TLookupFactory::IsRegistered(QStringLiteral("MSIC.LP"))) {
        // Keeps the set-up of the lookup from coming back as a changed value and writing the
        // industry code.
        const QSignalBlocker quiet(FSIC);
        FSIC->SetLookup(TLookupFactory::NewLP(QStringLiteral("MSIC.LP")), broker);
    }
    FBinder->SetRecord(FBinding, record);
    Browse();
    // A secret sealed on another computer: told once, when the form opens;
    // the rest of the profile is there to work with.
    // (A reader who may not keep the profile is handed none of its secrets.)
    if (record && record->IsFilled() && record->DataStore()->Rows()->FindField(QString::fromLatin1(kProfileSecretNoticeField))) {
        // Read only after FindField has found the field, because the record does not always carry
        // it.
        const QString notice = record->GetFieldValue(QString::fromLatin1(kProfileSecretNoticeField)).AsString();
        if (!notice.isEmpty())
            if (const auto dialogs = TDialogs::Current())
                dialogs->ShowMessage(TQuestionKind::Warning, notice);
    }
}

void TEF_Payroll_Profile::closeEvent(QCloseEvent* event)
{
    if (!CanClose())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

// Decides whether the form may go, asking only when there are unsaved changes. Without a dialog
// service nobody can be asked, and the answer is yes.
bool TEF_Payroll_Profile::CanClose()
{
    if (!FBinder->HasChanges())
        return true;
    const auto dialogs = TDialogs::Current();
    if (!dialogs)
        return true;
    switch (dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_ProfileSaveChanges), qb_Yes | qb_No | qb_Cancel)) {
    case qb_Yes:
        // After Yes the form closes only if the save succeeded; a failed one keeps it open with
        // the changes in place.
        return Save();
    case qb_No:
        return true;
    // Cancel, or an answer that is neither Yes nor No, keeps the form open.
    default:
        return false;
    }
}

bool TEF_Payroll_Profile::Save()
{
    const bool saved = FBinder->Save();
    // The saved record is read back into the style, logo, industry code and links. After a failed
    // save nothing is redrawn, so the user's entries stay.
    if (saved)
        Browse();
    return saved;
}

// Brings the controls into line with FCanEdit and the binder's record. It may be called repeatedly
// and copes with no record or an unfilled one by showing an empty style, logo and code and no
// shared folders.
void TEF_Payroll_Profile::Browse()
{
    // Shown by a right, never by the user's name.
    FPages->setTabVisible(FPages->indexOf(FDrivePage), FCanEdit);
    // These controls are not bound to fields, so the binder's read-only switch below does not
    // cover them and they are disabled one by one.
    for (auto* b : { FBold, FItalic, FUnderline, FStrikethrough, FFontColor, FBackColor })
        b->setEnabled(FCanEdit);
    FLookup->setEnabled(FCanEdit);
    FLogoLoad->setEnabled(FCanEdit);
    FLogoClear->setEnabled(FCanEdit);
    FSIC->setEnabled(FCanEdit);
    FUpdate->setEnabled(FCanEdit);
    FDrive->setEnabled(FCanEdit);
    FSave->setEnabled(FCanEdit);
    // Read only from the start, and said so, for a user who may not save.
    FBinder->SetReadOnly(!FCanEdit);
    FReadOnlyNote->setVisible(!FCanEdit);
    const IBOPtr& record = FBinder->Record();
    // Taken anew from the record, so a style held from an earlier record cannot carry over.
    FStyle = record && record->IsFilled() ? TRemarkStyle::FromText(record->GetFieldValue(QStringLiteral("RemarkMarkup")).AsString()) : TRemarkStyle();
    ApplyRemarkStyle();
    ShowLogo();
    if (FSIC->Lookup()) {
        // Without the blocker, showing the code could run the ValueChanged handler and write to
        // the record although the user typed nothing.
        const QSignalBlocker quiet(FSIC);
        FSIC->SetValue(record && record->IsFilled() ? record->GetFieldValue(kSIC).AsString().trimmed() : QString());
    }
    RebuildShared();
}

void TEF_Payroll_Profile::ShowLogo()
{
    // Stretched proportionally into its box.
    const IBOPtr& record = FBinder->Record();
    // Stays null when there is no logo or its bytes cannot be decoded, and the label is then
    // cleared.
    QPixmap logo;
    if (record && record->IsFilled() && !record->IsNull(kLogo))
        logo.loadFromData(record->GetFieldValue(kLogo).AsBytes());
    // The smaller of the two ratios decides: a 400 by 100 picture in the 160 by 80 box becomes 160
    // by 40, and a 40 by 40 one is enlarged to 80 by 80.
    FLogo->setPixmap(logo.isNull() ? QPixmap() : logo.scaled(FLogo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Puts a picture file into the record. Both failures raise an error before the field is touched,
// so the former logo stays.
void TEF_Payroll_Profile::LoadLogo(const QString& fileName)
{
    const IBOPtr& record = FBinder->Record();
    if (!FCanEdit || !record || !record->IsFilled())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EUserError(QStringLiteral("The picture %1 cannot be read.").arg(fileName));
    const QByteArray bytes = file.readAll();
    // Decoded only as a test; what is stored are the file's own bytes, neither scaled nor
    // converted.
    QPixmap check;
    if (!check.loadFromData(bytes))
        throw EUserError(QStringLiteral("%1 is not a picture this program reads.").arg(fileName));
    record->SetFieldValue(kLogo, TVariant(bytes));
    ShowLogo();
}

void TEF_Payroll_Profile::ClearLogo()
{
    const IBOPtr& record = FBinder->Record();
    if (!FCanEdit || !record || !record->IsFilled())
        return;
    // Null is what ShowLogo tests for, so the label is emptied right after.
    record->SetFieldValue(kLogo, TVariant());
    ShowLogo();
}

bool TEF_Payroll_Profile::DrivePageShown() const
{
    // Tells whether the tab is offered at all, not whether it is the one in front.
    return FPages->isTabVisible(FPages->indexOf(FDrivePage));
}

// Lists the fields that hold a link. A text of blanks counts as no link. FShared thus has no, one
// or two entries, and RefreshDrive reads the page's state from that number.
void TEF_Payroll_Profile::RebuildShared()
{
    FShared.clear();
    const IBOPtr& record = FBinder->Record();
    if (record && record->IsFilled())
        for (const QString& field : { kURLOpen, kURLRestricted })
            if (!record->GetFieldValue(field).AsString().trimmed().isEmpty())
                FShared << field;
    RefreshDrive();
}

// No entry means Drive off and no panel, one means Drive on with the update panel, two means Drive
// on without it. The flag around setChecked stops the toggled handler from starting a share
// operation.
void TEF_Payroll_Profile::RefreshDrive()
{
    FSettingDrive = true;
    FDrive->setChecked(!FShared.isEmpty());
    FSettingDrive = false;
    FUpdatePanel->setVisible(FShared.size() == 1);
}

bool TEF_Payroll_Profile::DriveOn() const
{
    return FDrive->isChecked();
}

bool TEF_Payroll_Profile::UpdateAvailable() const
{
    // isHidden reads the panel's own flag; isVisible would also be false whenever another tab is
    // in front or the form is not on screen.
    return !FUpdatePanel->isHidden();
}

// Shares both folders or withdraws them, for the Drive box and the Update button alike. The user's
// click has already moved the box, so whatever happens here the box has to be set again from
// FShared.
void TEF_Payroll_Profile::Update(bool share)
{
    const IBOPtr& record = FBinder->Record();
    // A click that may not take effect is undone on screen at once.
    if (!FCanEdit || !record || !record->IsFilled()) {
        RefreshDrive();
        return;
    }
    // The destructor runs on each way out from here, errors included: a refused question, a
    // cancelled sign-in or a failed share puts the box back to what FShared says.
    struct TDriveRestore {
        TEF_Payroll_Profile* Form;
        ~TDriveRestore() { Form->RefreshDrive(); }
    } restore { this };
    // Withdrawing needs an explicit OK; with no dialog service to ask, it does not happen.
    if (!share) {
        const auto dialogs = TDialogs::Current();
        // The open folder's link stays valid on the server after this: only
        // the restricted folder's share is deleted there.
        if (!dialogs || dialogs->Ask(TQuestionKind::Confirmation, LoadResString(rc_DeleteShareConfirmation), qb_OK | qb_Cancel) != qb_OK)
            return;
    }
    // Created on first use and kept, so a sign-in that succeeded serves later share operations of
    // this form too.
    if (!FShares)
        FShares = TProfileDriveShares::FromSettings(this);
    if (!FShares) {
        if (const auto dialogs = TDialogs::Current())
            dialogs->ShowMessage(TQuestionKind::Information, QStringLiteral("No server of the cloud file share is set up."));
        return;
    }
    // When sharing, a folder that has its link is skipped; when withdrawing, both calls run. If
    // the first share succeeds and the second raises an error, FShared holds one entry, the update
    // panel appears, and the next Update creates only the missing share.
    if (!(share && FShared.contains(kURLOpen)))
        UpdateShare(QString::fromLatin1(OpenFolder), false, kURLOpen, share);
    if (!(share && FShared.contains(kURLRestricted)))
        UpdateShare(QString::fromLatin1(RestrictedFolder), true, kURLRestricted, share);
}

// Carries out one folder's change on the server and then records it. A sign-in that fails or is
// cancelled returns an empty link and leaves the field and FShared untouched; an error from the
// server does the same to both by leaving early.
QString TEF_Payroll_Profile::UpdateShare(const QString& path, bool isProtected, const QString& field, bool share)
{
    if (!FShares->SignIn())
        return QString();
    const IBOPtr& record = FBinder->Record();
    const QString company = record->GetFieldValue(QStringLiteral("CompanyName")).AsString();
    // Stays empty when withdrawing, which makes the field null below. For the unprotected folder
    // that is all that happens.
    QString link;
    if (share)
        link = isProtected ? FShares->CreateProtectedFolderShare(path, company) : FShares->CreateFolderShare(path);
    else if (isProtected)
        FShares->DeleteProtectedFolderShare(path, company);
    // The field and the list change only once the share operation went
    // through.
    record->SetFieldValue(field, link.isEmpty() ? TVariant() : TVariant(link));
    // Removed before it is added, so a field never stands twice in FShared; the update panel
    // depends on that count.
    FShared.removeAll(field);
    if (share)
        FShared << field;
    // The field was set on the record directly, so the bound editors are brought up to date.
    FBinder->Refresh();
    return link;
}

// Changes one flag of FStyle and writes the whole style, since the record keeps it as a single
// text. Called from the toggled signals, so it must not run when the buttons are only being set to
// match a record.
void TEF_Payroll_Profile::SetStyleFlag(const QString& flag, bool down)
{
    if (!FCanEdit)
        return;
    if (flag == u"Bold")
        FStyle.Bold = down;
    else if (flag == u"Italic")
        FStyle.Italic = down;
    else if (flag == u"Underline")
        FStyle.Underline = down;
    else if (flag == u"Strikethrough")
        FStyle.Strikethrough = down;
    WriteRemarkStyle();
}

void TEF_Payroll_Profile::ChooseColor(bool background)
{
    if (!FCanEdit || !FChooseColor)
        return;
    // The chooser starts from the colour in use. An invalid answer means it was cancelled, and the
    // style stays as it was.
    const QColor chosen = FChooseColor(background ? FStyle.Background : FStyle.Font);
    if (!chosen.isValid())
        return;
    (background ? FStyle.Background : FStyle.Font) = chosen;
    WriteRemarkStyle();
}

// Stores FStyle as text in the record and shows it. The display is updated even without a filled
// record.
void TEF_Payroll_Profile::WriteRemarkStyle()
{
    const IBOPtr& record = FBinder->Record();
    if (record && record->IsFilled())
        TDialogs::Guard([&] { record->SetFieldValue(QStringLiteral("RemarkMarkup"), TVariant(FStyle.ToText())); });
    ApplyRemarkStyle();
}

void TEF_Payroll_Profile::ApplyRemarkStyle()
{
    // Setting the buttons would otherwise fire toggled, and through SetStyleFlag and
    // WriteRemarkStyle write the record while the buttons are only half set. The blockers last to
    // the end of the method.
    const QSignalBlocker blocks[] = { QSignalBlocker(FBold), QSignalBlocker(FItalic), QSignalBlocker(FUnderline), QSignalBlocker(FStrikethrough) };
    FBold->setChecked(FStyle.Bold);
    FItalic->setChecked(FStyle.Italic);
    FUnderline->setChecked(FStyle.Underline);
    FStrikethrough->setChecked(FStyle.Strikethrough);
    QFont font = FRemark->font();
    font.setBold(FStyle.Bold);
    font.setItalic(FStyle.Italic);
    font.setUnderline(FStyle.Underline);
    font.setStrikeOut(FStyle.Strikethrough);
    FRemark->setFont(font);
    QStringList sheet;
    if (FStyle.Background.isValid())
        sheet << QStringLiteral("background-color: %1").arg(FStyle.Background.name());
    if (FStyle.Font.isValid())
        sheet << QStringLiteral("color: %1").arg(FStyle.Font.name());
    // Weight, slant and lines go through the font, colours through the style sheet, for example
    // "QPlainTextEdit { background-color: #ff0000; color: #0000ff }". With no colour set the sheet
    // is emptied, which takes back colours applied earlier.
    FRemark->setStyleSheet(sheet.isEmpty() ? QString() : QStringLiteral("QPlainTextEdit { %1 }").arg(sheet.join(QStringLiteral("; "))));
}

void TEF_Payroll_Profile::LookupRegistrationNumber()
{
    const IBOPtr& record = FBinder->Record();
    if (!FCanEdit || !record || !record->IsFilled() || !FRegNoUpdater)
        return;
    // Pending input is committed before the record is read, so the lookup starts from the name and
    // number now on the form.
    FBinder->Commit();
    const auto numbers = FRegNoUpdater(record->GetFieldValue(QStringLiteral("CompanyName")).AsString(), record->GetFieldValue(QStringLiteral("BRN")).AsString());
    // No result means nothing was taken over, and both numbers stay.
    if (!numbers)
        return;
    // Both numbers are replaced together; one that came back empty becomes null instead of keeping
    // its old value.
    record->SetFieldValue(QStringLiteral("BRN"), numbers->OldNo.isEmpty() ? TVariant() : TVariant(numbers->OldNo));
    record->SetFieldValue(QStringLiteral("BRN2"), numbers->NewNo.isEmpty() ? TVariant() : TVariant(numbers->NewNo));
    FBinder->Refresh();
}
