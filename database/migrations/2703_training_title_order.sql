-- The report of trainings prints the trainings by the title's description (its code when the
-- title is not in the training titles' list), then by code and start. The description is the
-- code list's, so no index held that order and the first page waited for every training to be
-- sorted. Each training now keeps its title's description beside the code, and an index holds
-- the order. The database keeps the copy right, so neither the training window nor the code
-- list window knows about it: a training written, or given another title, takes the title's
-- description; a title added, described anew or removed gives its description (or, removed or
-- recoded, the code) to the trainings of its code. Codes match letter case aside, as the
-- report joins them.
ALTER TABLE tbpEmployeeTraining ADD COLUMN TrainingSortTitle TEXT NOT NULL DEFAULT '';

UPDATE tbpEmployeeTraining
   SET TrainingSortTitle = COALESCE((SELECT l.Description FROM tbcLookupCodes l
                                      WHERE l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(tbpEmployeeTraining.TrainingTitleCode)),
                                    TrainingTitleCode);

CREATE INDEX ix_tbpEmployeeTraining_title_order ON tbpEmployeeTraining (TrainingSortTitle, TrainingTitleCode, DateStart);

-- SQLite: a training written or given another title takes the title's description.
{{SQLITE}} CREATE TRIGGER tr_tbpEmployeeTraining_title_order_added AFTER INSERT ON tbpEmployeeTraining FOR EACH ROW BEGIN
    UPDATE tbpEmployeeTraining
       SET TrainingSortTitle = COALESCE((SELECT l.Description FROM tbcLookupCodes l
                                          WHERE l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(NEW.TrainingTitleCode)),
                                        NEW.TrainingTitleCode)
     WHERE RecordId = NEW.RecordId;
END;
{{SQLITE}} CREATE TRIGGER tr_tbpEmployeeTraining_title_order_changed AFTER UPDATE OF TrainingTitleCode ON tbpEmployeeTraining
    FOR EACH ROW WHEN NEW.TrainingTitleCode IS NOT OLD.TrainingTitleCode BEGIN
    UPDATE tbpEmployeeTraining
       SET TrainingSortTitle = COALESCE((SELECT l.Description FROM tbcLookupCodes l
                                          WHERE l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(NEW.TrainingTitleCode)),
                                        NEW.TrainingTitleCode)
     WHERE RecordId = NEW.RecordId;
END;
-- SQLite: a training title added, changed or removed gives its description to its trainings.
{{SQLITE}} CREATE TRIGGER tr_tbcLookupCodes_training_title_added AFTER INSERT ON tbcLookupCodes
    FOR EACH ROW WHEN NEW.ListName = 'objTrainingTitle' BEGIN
    UPDATE tbpEmployeeTraining SET TrainingSortTitle = NEW.Description WHERE UPPER(TrainingTitleCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcLookupCodes_training_title_changed AFTER UPDATE OF ListName, Code, Description ON tbcLookupCodes
    FOR EACH ROW WHEN (OLD.ListName = 'objTrainingTitle' OR NEW.ListName = 'objTrainingTitle')
                  AND (NEW.ListName IS NOT OLD.ListName OR NEW.Code IS NOT OLD.Code OR NEW.Description IS NOT OLD.Description) BEGIN
    UPDATE tbpEmployeeTraining SET TrainingSortTitle = TrainingTitleCode
     WHERE OLD.ListName = 'objTrainingTitle' AND UPPER(TrainingTitleCode) = UPPER(OLD.Code);
    UPDATE tbpEmployeeTraining SET TrainingSortTitle = NEW.Description
     WHERE NEW.ListName = 'objTrainingTitle' AND UPPER(TrainingTitleCode) = UPPER(NEW.Code);
END;
{{SQLITE}} CREATE TRIGGER tr_tbcLookupCodes_training_title_removed AFTER DELETE ON tbcLookupCodes
    FOR EACH ROW WHEN OLD.ListName = 'objTrainingTitle' BEGIN
    UPDATE tbpEmployeeTraining SET TrainingSortTitle = TrainingTitleCode WHERE UPPER(TrainingTitleCode) = UPPER(OLD.Code);
END;

-- PostgreSQL: the same. A training takes the description with the title's row locked for
-- share, so a description changed at the same moment by another session is either already
-- there (the lock waits for that session's end) or changed after this training is saved (that
-- session's change waits, then finds the training): neither leaves the description from before.
{{POSTGRESQL}} CREATE FUNCTION training_takes_title_order() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    SELECT l.Description INTO NEW.TrainingSortTitle
      FROM tbcLookupCodes l WHERE l.ListName = 'objTrainingTitle' AND UPPER(l.Code) = UPPER(NEW.TrainingTitleCode) FOR SHARE;
    IF NOT FOUND THEN
        NEW.TrainingSortTitle := NEW.TrainingTitleCode;
    END IF;
    RETURN NEW;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbpEmployeeTraining_title_order_added BEFORE INSERT ON tbpEmployeeTraining
    FOR EACH ROW EXECUTE FUNCTION training_takes_title_order();
{{POSTGRESQL}} CREATE TRIGGER tr_tbpEmployeeTraining_title_order_changed BEFORE UPDATE OF TrainingTitleCode ON tbpEmployeeTraining
    FOR EACH ROW WHEN (NEW.TrainingTitleCode IS DISTINCT FROM OLD.TrainingTitleCode) EXECUTE FUNCTION training_takes_title_order();
{{POSTGRESQL}} CREATE FUNCTION training_title_order_to_trainings() RETURNS trigger LANGUAGE plpgsql
    SET search_path FROM CURRENT AS $$
BEGIN
    IF TG_OP <> 'INSERT' AND OLD.ListName = 'objTrainingTitle' THEN
        UPDATE tbpEmployeeTraining SET TrainingSortTitle = TrainingTitleCode WHERE UPPER(TrainingTitleCode) = UPPER(OLD.Code);
    END IF;
    IF TG_OP <> 'DELETE' AND NEW.ListName = 'objTrainingTitle' THEN
        UPDATE tbpEmployeeTraining SET TrainingSortTitle = NEW.Description WHERE UPPER(TrainingTitleCode) = UPPER(NEW.Code);
    END IF;
    RETURN NULL;
END
$$;
{{POSTGRESQL}} CREATE TRIGGER tr_tbcLookupCodes_training_title_added AFTER INSERT ON tbcLookupCodes
    FOR EACH ROW WHEN (NEW.ListName = 'objTrainingTitle') EXECUTE FUNCTION training_title_order_to_trainings();
{{POSTGRESQL}} CREATE TRIGGER tr_tbcLookupCodes_training_title_removed AFTER DELETE ON tbcLookupCodes
    FOR EACH ROW WHEN (OLD.ListName = 'objTrainingTitle') EXECUTE FUNCTION training_title_order_to_trainings();
{{POSTGRESQL}} CREATE TRIGGER tr_tbcLookupCodes_training_title_changed AFTER UPDATE OF ListName, Code, Description ON tbcLookupCodes
    FOR EACH ROW WHEN ((OLD.ListName = 'objTrainingTitle' OR NEW.ListName = 'objTrainingTitle')
                       AND (NEW.ListName IS DISTINCT FROM OLD.ListName OR NEW.Code IS DISTINCT FROM OLD.Code
                            OR NEW.Description IS DISTINCT FROM OLD.Description))
    EXECUTE FUNCTION training_title_order_to_trainings();
