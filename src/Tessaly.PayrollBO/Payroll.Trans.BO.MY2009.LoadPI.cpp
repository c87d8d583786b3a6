/*
 * Extends the inherited catalogs of pay-item classes and of loaders with the kinds that the 2009
 * layout adds.
 */
#include "Payroll.Trans.BO.MY2009.LoadPI.h"

#include "Payroll.Core.MY.h"
#include "Payroll.Trans.BO.MY2009.Compensation.h"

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
    // The common loaders are added by this explicit call, on top of what the inherited catalog
    // holds, before compensation joins them.
    AddCommonLoaders(catalog);
    catalog.Add<IBO_Compensation>(&NewLoad_PIOf<TLoad_PI_CP>);
    return catalog;
}
