/*
 * Keeps users in the database through named statements, with Argon2id password hashes made and
 * checked by libsodium. HashPassword and PasswordMatches start libsodium on each call, work on a
 * UTF-8 copy of the password that is wiped afterwards, and take the cost of new hashes from one
 * process-wide setting. CreateUser checks its input and the code's uniqueness before inserting;
 * SetUpUser wraps it and the administrator grants in one transaction. VerifyUser looks up the
 * trimmed code and, when none is found, still checks against a decoy hash.
 */
#include "UserStore.h"

#include "database/Database.h"
#include "database/DatabaseError.h"
#include "database/Transaction.h"

#include <sodium.h>

#include <atomic>

namespace {

const QString createStep = QStringLiteral("CreateUser");

// Read once per hash, so a change affects only hashes started after it.
std::atomic<PasswordHashCost> hashCost{PasswordHashCost::Interactive};

void requireSodium()
{
    // sodium_init returns 1 when already started, so only a real failure (-1) throws and calling
    // it on each hash is harmless.
    if (sodium_init() < 0)
        throw DatabaseError(QStringLiteral("password hashing"), QStringLiteral("libsodium could not start"));
}

// The UTF-8 bytes of a password, wiped when they go out of scope.
class PasswordBytes {
public:
    explicit PasswordBytes(const QString& password) : bytes_(password.toUtf8()) {}
    // Copying is forbidden so that each buffer is wiped exactly once, just before it is freed.
    ~PasswordBytes() { sodium_memzero(bytes_.data(), size_t(bytes_.size())); }
    PasswordBytes(const PasswordBytes&) = delete;
    PasswordBytes& operator=(const PasswordBytes&) = delete;
    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Checked against when the user code is unknown, so that a wrong code takes as long as
// a wrong password.
const QString& decoyHash()
{
    // Made once, on the first unknown code, at the cost in force at that moment.
    static const QString hash = HashPassword(QStringLiteral("no user has this password"));
    return hash;
}

} // namespace

QString HashPassword(const QString& password)
{
    requireSodium();
    const PasswordBytes bytes(password);
    const bool light = hashCost.load() == PasswordHashCost::Light;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.data(), bytes.size(),
                          light ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          light ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DatabaseError(QStringLiteral("password hashing"), QStringLiteral("out of memory"));
    return QString::fromLatin1(out);
}

void SetPasswordHashCost(PasswordHashCost cost)
{
    hashCost.store(cost);
}

bool PasswordMatches(const QString& hash, const QString& password)
{
    requireSodium();
    // The hash string is ASCII, so the Latin-1 round trip leaves it unchanged.
    const QByteArray stored = hash.toLatin1();
    const PasswordBytes bytes(password);
    // A malformed stored hash also gives a non-zero result, so it counts as no match.
    return crypto_pwhash_str_verify(stored.constData(), bytes.data(), bytes.size()) == 0;
}

void CreateUser(Database& db, const QString& code, const QString& name, const QString& departmentCode,
                const QString& rightsText, const QString& password)
{
    // The trimmed code is the one checked, stored and granted; " ab " and "ab" are the same user.
    const QString userCode = code.trimmed();
    if (userCode.isEmpty())
        throw DatabaseError(createStep, QStringLiteral("the user code is empty"));
    if (name.trimmed().isEmpty())
        throw DatabaseError(createStep, QStringLiteral("the user's name is empty"));
    // Only an empty password is refused; one made of spaces is accepted as typed.
    if (password.isEmpty())
        throw DatabaseError(createStep, QStringLiteral("the password is empty"));
    if (!db.run(Statement(QStringLiteral("PersonnelUserGet")).text(userCode)).isEmpty())
        throw DatabaseError(createStep, QStringLiteral("the user code %1 is already taken").arg(userCode));
    db.run(Statement(QStringLiteral("PersonnelUserCreate"))
               .text(userCode)
               .text(name.trimmed())
               .text(departmentCode)
               .text(rightsText)
               .text(HashPassword(password)));
}

bool IsAdministratorRights(const QString& rightsText)
{
    // A text shorter than two characters cannot match; "as-x" becomes "AS" and counts as an
    // administrator's.
    const QString head = rightsText.left(2).toUpper();
    return head == QLatin1String("AA") || head == QLatin1String("AS");
}

void SetUpUser(Database& db, const QString& code, const QString& name, const QString& departmentCode,
               const QString& rightsText, const QString& password)
{
    // If CreateUser or a grant throws, commit is never reached.
    Transaction transaction(db);
    CreateUser(db, code, name, departmentCode, rightsText, password);
    if (IsAdministratorRights(rightsText)) {
        db.run(Statement(QStringLiteral("PersonnelUserGrantEveryRight")).text(code.trimmed()));
        db.run(Statement(QStringLiteral("PersonnelUserGrantEveryEmployee")).text(code.trimmed()));
    }
    transaction.commit();
}

bool HasUsers(Database& db)
{
    return db.run(Statement(QStringLiteral("PersonnelUserCount"))).number(0, 0) > 0;
}

std::optional<StoredUser> VerifyUser(Database& db, const QString& code, const QString& password)
{
    const Recordset rs = db.run(Statement(QStringLiteral("PersonnelUserGet")).text(code.trimmed()));
    if (rs.isEmpty()) {
        // The result is ignored: only the time the check takes matters here.
        PasswordMatches(decoyHash(), password);
        return std::nullopt;
    }
    const bool matches = PasswordMatches(rs.text(0, QStringLiteral("PasswordHash")), password);
    // The hash is checked before the active flag, so an inactive user costs one hash like any
    // other failed try.
    if (!matches || rs.number(0, QStringLiteral("Active")) == 0)
        return std::nullopt;
    StoredUser user;
    user.code = rs.text(0, QStringLiteral("UserID"));
    user.name = rs.text(0, QStringLiteral("UserName"));
    user.departmentCode = rs.text(0, QStringLiteral("DepartmentCode"));
    user.rights = rs.text(0, QStringLiteral("UserRights"));
    user.active = true;
    return user;
}
