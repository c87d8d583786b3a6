/*
 * Sets up the parameter and data forms of SOCSO Borang 2, for employees who join, and Borang 3,
 * for those who resign. The constructors only pass titles, captions and column lists to their base
 * classes, where the behaviour lies. Each column pairs a caption with the name of its field.
 */
#include "SOCSO.Registration.Forms.h"

#include "App.Session.h"
#include "DataSnap.Session.h"
#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"

TPF_SOCSOBorang2::TPF_SOCSOBorang2(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 2"), QStringLiteral("Join Year:"), QStringLiteral("Join Month:"),
          QStringLiteral("PF_SOCSOBorang2"))
{
}

TPF_SOCSOBorang3::TPF_SOCSOBorang3(QWidget* owner)
    : TPF_SOCSORegistration(owner, QStringLiteral("SOCSO Borang 3"), QStringLiteral("Resign Year:"), QStringLiteral("Resign Month:"),
          QStringLiteral("PF_SOCSOBorang3"))
{
}

TDF_SOCSOBorang2::TDF_SOCSOBorang2(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 2"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "DOB", "DOB" }, { "Gender", "Gender" },
              { "Join Date", "JoinDate" }, { "SOCSO No.", "SOCSONo" }, { "Job Title", "JobTitle" } },
          QString(), false)
{
}

// Has the resign date in place of the join date, and no birth date, gender or job title.
TDF_SOCSOBorang3::TDF_SOCSOBorang3(QWidget* owner)
    : TContribDF(owner, QStringLiteral("SOCSO Borang 3"),
          { { "Employee", "Name" }, { "New IC", "NewIC" }, { "Old IC", "OldIC" }, { "Resign Date", "ResignDate" }, { "SOCSO No.", "SOCSONo" } },
          QString(), false)
{
}
