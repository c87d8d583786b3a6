/*
 * Extends two catalogs keyed by row interface, one giving the item class of a row and the other
 * the function that makes its loader; both start from the base catalog and add to it.
 */
#include "Payroll.Trans.BO.MY2009.LoadPI.h"

#include "Payroll.Core.MY.h"
#include "Payroll.Trans.BO.MY2009.Bonus.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"
#include "Payroll.Trans.BO.MY2009.TaxItems.h"

TPI_Factory::TCatalog TPI_Factory_2009::CreateCatalog()
{
    TCatalog catalog = TPI_Factory::CreateCatalog();
    catalog.Add<IBO_Tax_Benefit>(TPayrollItemClass::Of<TPI_Tax_Benefit>())
        .Add<IBO_Tax_Deduction>(TPayrollItemClass::Of<TPI_Tax_Deduction>())
        .Add<IBO_Compensation>(TPayrollItemClass::Of<TPI_Compensation>());
    return catalog;
}

TLoad_PI_Factory::TCatalog TLoad_PI_Factory_2009::CreateCatalog()
{
    TCatalog catalog = TLoad_PI_Factory::CreateCatalog();
    AddCommonLoaders(catalog);
    // Fees and bonuses get loaders of this layout, though the item catalog above adds no class for
    // them.
    catalog.Add<IBO_Director>(&NewLoad_PIOf<TLoad_PI_DT_2009>)
        .Add<IBO_Bonus>(&NewLoad_PIOf<TLoad_PI_BO_2009>)
        .Add<IBO_Compensation>(&NewLoad_PIOf<TLoad_PI_CP>)
        .Add<IBO_Tax_Benefit>(&NewLoad_PIOf<TLoad_PI_TB>)
        .Add<IBO_Tax_Deduction>(&NewLoad_PIOf<TLoad_PI_TD>);
    return catalog;
}
