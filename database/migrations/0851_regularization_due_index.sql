-- The expiring-dates report lists the employees whose regularization date falls in a window of
-- days; like the other due dates, that is a range read of an index holding only the employees
-- with the date set, with the resignation date the list also reads.
CREATE INDEX ix_tbpMaster_regularization_due ON tbpMaster (RegularizationDate, DateResigned) WHERE RegularizationDate IS NOT NULL;
