/*
 * Fills the signed-on user's rights from settings rows, read per group through a replaceable
 * source. A table built from the same right list as the enum gives each right its name, group and
 * code. loadGroup matches each row's Code against the codes of a contiguous range of rights and
 * stores the trimmed Status. The two lower-case maintenance codes have their own exact-case match.
 * One shared instance serves the whole program.
 */
#include "clsUserSettings.h"

#include "database/Database.h"
#include "startup/modPersonnel.h"

namespace {

struct RightDefinition {
    const char* name;
    const char* group;
    const char* code;
};

constexpr RightDefinition definitions[] = {
#define PERSONNEL_RIGHT_DEFINITION(name, group, code) {#name, group, code},
    PERSONNEL_USER_RIGHTS(PERSONNEL_RIGHT_DEFINITION)
#undef PERSONNEL_RIGHT_DEFINITION
};
// The table and the enum come from one list, so table entry r always describes right r; the second
// assert pins the count at 63.
static_assert(std::size(definitions) == UserRightCount);
static_assert(UserRightCount == 63);

Recordset readSettingsRows(const QString& userCode, const QString& group)
{
    return PayrollConnection().run(
        Statement(QStringLiteral("sp_Personnel_GetUserSettings")).text(userCode).text(group).separatedBy(QStringLiteral(", ")));
}

} // namespace

clsUserSettings::clsUserSettings() : clsUserSettings(readSettingsRows) {}

clsUserSettings::clsUserSettings(SettingsSource source) : source_(std::move(source)) {}

QString clsUserSettings::rightName(UserRight r)
{
    return QString::fromLatin1(definitions[std::size_t(r)].name);
}

void clsUserSettings::Refresh_UserSettings()
{
    LoadFileRights();
    LoadSetupRights();
    LoadReportRights();
    LoadEmployeeFileRights();
}

void clsUserSettings::LoadFileRights()
{
    loadGroup(QStringLiteral("1"), UserRight::File, UserRight::FileAppraisal, false);
}

void clsUserSettings::LoadSetupRights()
{
    const UserRight maintenance = UserRight::Maintenance;
    // Maintenance sits after the report rights in the list, outside the Setup range, so it is
    // passed as the extra target of group 2.
    loadGroup(QStringLiteral("2"), UserRight::Setup, UserRight::SetupPlantillaItemManager, false, &maintenance);
}

void clsUserSettings::LoadReportRights()
{
    loadGroup(QStringLiteral("4"), UserRight::Reports, UserRight::ReportsExpiringContracts, false);
}

void clsUserSettings::LoadEmployeeFileRights()
{
    // Codes of this group are also trimmed. The range starts after the two lower-case maintenance
    // rights, which only LoadMaintenanceRights can set.
    loadGroup(QStringLiteral("5"), UserRight::EmployeeFileIdentification, UserRight::EmployeeFilePhoto, true);
}

// Not part of a refresh: the three maintenance rights live among the employee-file rows
// under codes in their own letter case, matched as stored, statuses kept untrimmed.
void clsUserSettings::LoadMaintenanceRights()
{
    static const std::pair<UserRight, QString> codes[] = {
        {UserRight::Maintenance, QStringLiteral("keyMaintenance")},
        {UserRight::MaintenanceUserSettings, QStringLiteral("keyMaintenanceUserSettings")},
        {UserRight::MaintenanceUpdateTimekeepingSettings, QStringLiteral("keyUpdateTimekeepingSettings")},
    };
    const Recordset rs = source_(LoggedEmployeeCode, QStringLiteral("5"));
    // With no rows, the three rights become empty, which the menu treats as not granted because
    // only "1" enables.
    if (rs.isEmpty()) {
        for (const auto& [r, code] : codes)
            setRight(r, QString());
        return;
    }
    const int codeColumn = rs.requireColumn(QStringLiteral("Code"));
    const int statusColumn = rs.requireColumn(QStringLiteral("Status"));
    for (int row = 0; row < rs.rowCount(); ++row) {
        const QString code = rs.text(row, codeColumn);
        for (const auto& [r, known] : codes)
            if (code == known)
                setRight(r, rs.text(row, statusColumn));
    }
}

void clsUserSettings::loadGroup(const QString& group, UserRight first, UserRight last, bool trimCodes,
                                const UserRight* extra)
{
    std::vector<UserRight> targets;
    for (int r = int(first); r <= int(last); ++r)
        targets.push_back(UserRight(r));
    if (extra)
        targets.push_back(*extra);

    const Recordset rs = source_(LoggedEmployeeCode, group);
    // With no rows for the group, every target right is cleared, so no former value survives.
    if (rs.isEmpty()) {
        for (UserRight r : targets)
            setRight(r, QString());
        return;
    }
    const int codeColumn = rs.requireColumn(QStringLiteral("Code"));
    const int statusColumn = rs.requireColumn(QStringLiteral("Status"));
    for (int row = 0; row < rs.rowCount(); ++row) {
        if (rs.isNull(row, codeColumn))
            continue;
        // For example, a stored " keyfile " becomes " KEYFILE ", which matches KEYFILE only when
        // trimCodes is set.
        QString code = rs.text(row, codeColumn).toUpper();
        if (trimCodes)
            code = code.trimmed();
        for (UserRight r : targets) {
            if (code == QLatin1String(definitions[std::size_t(r)].code)) {
                // A later row naming the same right wins, as the rows come.
                setRight(r, rs.text(row, statusColumn).trimmed());
                break;
            }
        }
    }
}

clsUserSettings& objUserSettings()
{
    // A function-local static, built on the first call with the database source.
    static clsUserSettings settings;
    return settings;
}
