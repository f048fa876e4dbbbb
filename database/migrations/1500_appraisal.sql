-- The appraisals: one appraisal of one employee by one evaluator (the evaluator's name as
-- typed), stored as rows of five types: '1' a job description row, '2' a technical skill row,
-- '3' the promotion potential, '4' a placement row, '5' a training plan row. Every row carries
-- the identifying values and the review period; the row's own values fill the columns of its
-- type and the others stay empty. RowID keeps the rows in the order they were saved, which
-- is the order the grids show them in.
CREATE TABLE tbStaffAppraisal (
    RowID {{IDENTITY}},
    RowType TEXT NOT NULL,
    Empnum TEXT NOT NULL,
    PeriodStart {{DATE}},
    PeriodEnd {{DATE}},
    EmployeeName TEXT NOT NULL DEFAULT '',
    AppraisalPosition TEXT NOT NULL DEFAULT '',
    AppraisalUnit TEXT NOT NULL DEFAULT '',
    ManagerName TEXT NOT NULL DEFAULT '',
    ManagerTitle TEXT NOT NULL DEFAULT '',
    AppraisalDepartment TEXT NOT NULL DEFAULT '',
    BasicPurpose TEXT NOT NULL DEFAULT '',
    Evaluator TEXT NOT NULL,
    Rater TEXT NOT NULL DEFAULT '',
    JobNumber TEXT NOT NULL DEFAULT '',
    Accountability TEXT NOT NULL DEFAULT '',
    JobRating TEXT NOT NULL DEFAULT '',
    JobLevel TEXT NOT NULL DEFAULT '',
    JobComments TEXT NOT NULL DEFAULT '',
    SkillNumber TEXT NOT NULL DEFAULT '',
    TechnicalSkill TEXT NOT NULL DEFAULT '',
    SkillDescription TEXT NOT NULL DEFAULT '',
    SkillRating TEXT NOT NULL DEFAULT '',
    SkillLevel TEXT NOT NULL DEFAULT '',
    SkillComments TEXT NOT NULL DEFAULT '',
    Rate3 BIGINT,
    Level3 TEXT NOT NULL DEFAULT '',
    Definition3 TEXT NOT NULL DEFAULT '',
    PlacementNumber TEXT NOT NULL DEFAULT '',
    PlacementPosition TEXT NOT NULL DEFAULT '',
    MovementType TEXT NOT NULL DEFAULT '',
    Readiness TEXT NOT NULL DEFAULT '',
    TrainingNumber TEXT NOT NULL DEFAULT '',
    TrainingPlan TEXT NOT NULL DEFAULT ''
);

CREATE INDEX ix_tbStaffAppraisal_key ON tbStaffAppraisal (Empnum, Evaluator, RowType);

-- The technical skills the appraisal rates, one list per appraisal type: code '1' for staff,
-- '2' for managers, each numbered in the order the skills are shown.
CREATE TABLE tbTechSkill (
    Code TEXT NOT NULL,
    Num BIGINT NOT NULL,
    Skill TEXT NOT NULL DEFAULT '',
    Description TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (Code, Num)
);
