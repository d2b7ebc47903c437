-- SPDX-License-Identifier: GPL-3.0-or-later
-- Running totals for the class view, kept by the server as rows arrive or are deleted, so that the view
-- opens at once however many exercises the school has recorded.

CREATE TABLE pimo.child_kind_totals (
    class text NOT NULL,
    child_id uuid NOT NULL, -- the nil UUID for practice without a name
    child_name text NOT NULL,
    kind text NOT NULL,
    exercises bigint NOT NULL,
    first_try bigint NOT NULL,
    PRIMARY KEY (class, child_id, kind)
);

CREATE TABLE pimo.exercise_totals (
    class text NOT NULL,
    text text NOT NULL,
    posed bigint NOT NULL,
    missed bigint NOT NULL, -- not right at the first try
    PRIMARY KEY (class, text)
);

-- The rows of one statement at once. Totals are changed in key order, so two computers uploading at the
-- same moment wait for each other instead of deadlocking.
CREATE FUNCTION pimo.count_exercises() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
DECLARE
    sign integer := CASE WHEN TG_OP = 'DELETE' THEN -1 ELSE 1 END;
BEGIN
    INSERT INTO pimo.child_kind_totals AS t (class, child_id, child_name, kind, exercises, first_try)
    SELECT s.class, coalesce(s.child_id, '00000000-0000-0000-0000-000000000000'), max(s.child_name), s.kind,
           sign * count(*), sign * count(*) FILTER (WHERE c.outcome = 'first_try')
    FROM changed c JOIN pimo.series s ON s.id = c.series_id
    GROUP BY 1, 2, 4 ORDER BY 1, 2, 4
    ON CONFLICT (class, child_id, kind) DO UPDATE
        SET exercises = t.exercises + EXCLUDED.exercises, first_try = t.first_try + EXCLUDED.first_try;
    INSERT INTO pimo.exercise_totals AS t (class, text, posed, missed)
    SELECT s.class, c.text, sign * count(*), sign * count(*) FILTER (WHERE c.outcome <> 'first_try')
    FROM changed c JOIN pimo.series s ON s.id = c.series_id
    GROUP BY 1, 2 ORDER BY 1, 2
    ON CONFLICT (class, text) DO UPDATE SET posed = t.posed + EXCLUDED.posed, missed = t.missed + EXCLUDED.missed;
    IF sign < 0 THEN
        DELETE FROM pimo.child_kind_totals WHERE exercises <= 0;
        DELETE FROM pimo.exercise_totals WHERE posed <= 0;
    END IF;
    RETURN NULL;
END
$f$;
REVOKE ALL ON FUNCTION pimo.count_exercises() FROM PUBLIC;

CREATE TRIGGER count_added AFTER INSERT ON pimo.exercise REFERENCING NEW TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.count_exercises();
CREATE TRIGGER count_removed AFTER DELETE ON pimo.exercise REFERENCING OLD TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.count_exercises();

-- What a database of the first version holds already.
INSERT INTO pimo.child_kind_totals (class, child_id, child_name, kind, exercises, first_try)
SELECT s.class, coalesce(s.child_id, '00000000-0000-0000-0000-000000000000'), max(s.child_name), s.kind,
       count(*), count(*) FILTER (WHERE e.outcome = 'first_try')
FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id GROUP BY 1, 2, 4;
INSERT INTO pimo.exercise_totals (class, text, posed, missed)
SELECT s.class, e.text, count(*), count(*) FILTER (WHERE e.outcome <> 'first_try')
FROM pimo.exercise e JOIN pimo.series s ON s.id = e.series_id GROUP BY 1, 2;

GRANT SELECT ON pimo.child_kind_totals, pimo.exercise_totals TO pimo_lehrer;
ALTER TABLE pimo.child_kind_totals ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.exercise_totals ENABLE ROW LEVEL SECURITY;
CREATE POLICY teachers_read ON pimo.child_kind_totals FOR SELECT TO pimo_lehrer USING (true);
CREATE POLICY teachers_read ON pimo.exercise_totals FOR SELECT TO pimo_lehrer USING (true);
