-- One row per appraisal (employee and evaluator). A save of the appraisal's rows writes this
-- row first, so a second save of the same appraisal waits until the first is committed and
-- then replaces its rows, instead of both deleting the old rows and each inserting its own.
CREATE TABLE tbStaffAppraisalSave (
    Empnum TEXT NOT NULL,
    Evaluator TEXT NOT NULL,
    SaveCount BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (Empnum, Evaluator)
);
