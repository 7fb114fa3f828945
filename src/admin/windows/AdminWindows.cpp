// Registers the windows that this library builds.
#include "admin/windows/AdminWindows.h"

#include "admin/Users.h"
#include "admin/windows/ApplyBranchWindow.h"
#include "admin/windows/BranchesWindow.h"
#include "admin/windows/ChangePasswordWindow.h"
#include "admin/windows/OptionsWindow.h"
#include "admin/windows/UsersWindow.h"
#include "admin/windows/VendorListingWindow.h"
#include "admin/windows/VendorObjectivesWindow.h"
#include "widgets/Commands.h"
#include "widgets/WindowRegistry.h"

// Each call ties a menu command to a window type, a registry key and a place on screen. The keys
// "UNA", "ChangeUser", "Options", "Branches" and "Branch" are the same strings those windows pass
// to setObjectName.
void RegisterAdminCommands()
{
    // The user windows open for super users only, whatever the menu shows.
    const WindowAccess superUsers = Access::SuperUsers(kNoAuthorityMessage, PromptIcon::Critical);
    // Only this window and the change-password window carry the superUsers rule. The options,
    // branch and vendor windows below are registered without an access rule.
    RegisterWindow<UsersWindow>(Command::UsersPasswords, "UNA", Place::At(4500, 2000), superUsers);
    RegisterWindow<ChangePasswordWindow>(Command::ChangePassword, "ChangeUser", Place::Centred(),
                                         superUsers);
    RegisterWindow<OptionsWindow>(Command::Options, "Options", Place::At(5500, 2500));
    RegisterWindow<BranchesWindow>(Command::BranchCounter, "Branches", Place::At(4600, 1800));
    RegisterWindow<ApplyBranchWindow>(Command::ApplyBranch, "Branch", Place::At(5700, 2800));
    // The vendor windows are keyed "CustomerListing" and "CustomerObjectives", which are not their
    // class names.
    RegisterWindow<VendorListingWindow>(Command::VendorListing, "CustomerListing",
                                        Place::Centred());
    RegisterWindow<VendorObjectivesWindow>(Command::VendorObjectives, "CustomerObjectives",
                                           Place::Centred());
}
