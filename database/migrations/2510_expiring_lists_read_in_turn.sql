-- The expiring-dates report now reads its three lists one after another, each in its own
-- order, so the table that gave each list its place in one merged read is no longer read.
DROP TABLE tbcExpiringDateLists;
