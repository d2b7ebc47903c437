-- SPDX-License-Identifier: GPL-3.0-or-later
-- Each child's basic facts, kept by the server as rows arrive or are deleted, so that the class view
-- shows every fact of a class at once: per child and fact its counts and its last two postings.

-- The fact of an exercise text ("7 + 5 = ", "12 : 3 = "): a + b and a - b with both numbers up to 20,
-- a · b, and (a·b) : b kept as quotient a and divisor b, a and b from 1 to 10; no row for anything else.
CREATE FUNCTION pimo.fact_of(exercise text) RETURNS TABLE (operation text, a integer, b integer)
LANGUAGE sql IMMUTABLE AS $f$
    SELECT f.operation, f.a, f.b
    FROM regexp_match(btrim(exercise, ' '), '^([0-9]{1,3}) ([-+·X:]) ([0-9]{1,3}) =$') AS m (parts),
    LATERAL (SELECT CASE m.parts[2] WHEN '+' THEN 'plus' WHEN '-' THEN 'minus' WHEN ':' THEN 'divide'
                         ELSE 'times' END AS operation,
                    m.parts[1]::integer AS l, m.parts[3]::integer AS r) p,
    LATERAL (SELECT p.operation,
                    CASE WHEN p.operation <> 'divide' THEN p.l WHEN p.r > 0 AND p.l % p.r = 0 THEN p.l / p.r END AS a,
                    p.r AS b) f
    WHERE CASE f.operation
              WHEN 'plus' THEN f.a BETWEEN 0 AND 20 AND f.b BETWEEN 0 AND 20
              WHEN 'minus' THEN f.b >= 0 AND f.a >= f.b AND f.a <= 20
              ELSE f.a BETWEEN 1 AND 10 AND f.b BETWEEN 1 AND 10
          END;
$f$;

CREATE TABLE pimo.child_facts (
    child_id uuid NOT NULL,
    operation text NOT NULL CHECK (operation IN ('plus', 'minus', 'times', 'divide')),
    a integer NOT NULL,
    b integer NOT NULL,
    posed bigint NOT NULL,
    first_try bigint NOT NULL,
    last_at timestamptz NOT NULL,
    last_first_try boolean NOT NULL,
    last_seconds double precision NOT NULL,
    previous_at timestamptz,
    previous_first_try boolean,
    previous_seconds double precision,
    PRIMARY KEY (child_id, operation, a, b)
);

-- How sure a child is of a fact: "sure" when right at the first try within the bound each of the last two
-- times, "practising" when wrong at the first try in one of them, else "right"; a fact without a row is new.
-- The program's own rule, which its tests hold this one to.
CREATE FUNCTION pimo.fact_state(f pimo.child_facts, sure_seconds double precision) RETURNS text
LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE
        WHEN NOT f.last_first_try OR (f.previous_at IS NOT NULL AND NOT f.previous_first_try) THEN 'practising'
        WHEN f.previous_at IS NOT NULL AND f.last_seconds <= sure_seconds AND f.previous_seconds <= sure_seconds
            THEN 'sure'
        ELSE 'right'
    END;
$f$;

-- Files the facts of these children anew from all their exercises, so that rows arriving late or being
-- deleted leave the same facts as if they had come in order. Children are taken in order under a lock of
-- their own, so two computers uploading for one child wait for each other.
CREATE FUNCTION pimo.refile_facts(children uuid[]) RETURNS void
LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT pg_advisory_xact_lock(1885957487, hashtext(c::text)) FROM unnest(children) c ORDER BY c;
    DELETE FROM pimo.child_facts WHERE child_id = ANY (children);
    INSERT INTO pimo.child_facts (child_id, operation, a, b, posed, first_try, last_at, last_first_try,
                                  last_seconds, previous_at, previous_first_try, previous_seconds)
    SELECT child_id, operation, a, b, count(*), count(*) FILTER (WHERE first_try),
           max(posed_at) FILTER (WHERE place = 1), bool_or(first_try) FILTER (WHERE place = 1),
           max(seconds) FILTER (WHERE place = 1), max(posed_at) FILTER (WHERE place = 2),
           bool_or(first_try) FILTER (WHERE place = 2), max(seconds) FILTER (WHERE place = 2)
    FROM (SELECT s.child_id, f.operation, f.a, f.b, e.posed_at, e.outcome = 'first_try' AS first_try, e.seconds,
                 row_number() OVER (PARTITION BY s.child_id, f.operation, f.a, f.b
                                    ORDER BY e.posed_at DESC, e.seq DESC) AS place
          FROM pimo.series s JOIN pimo.exercise e ON e.series_id = s.id
          CROSS JOIN LATERAL pimo.fact_of(e.text) f
          WHERE s.child_id = ANY (children) AND e.outcome <> 'cancelled') posted
    GROUP BY child_id, operation, a, b;
$f$;
REVOKE ALL ON FUNCTION pimo.refile_facts(uuid[]) FROM PUBLIC;

-- Practice without a name belongs to no child of a class and is left out.
CREATE FUNCTION pimo.count_facts() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
BEGIN
    PERFORM pimo.refile_facts(array(
        SELECT DISTINCT s.child_id FROM changed c JOIN pimo.series s ON s.id = c.series_id
        WHERE s.child_id IS NOT NULL AND EXISTS (SELECT FROM pimo.fact_of(c.text))));
    RETURN NULL;
END
$f$;
REVOKE ALL ON FUNCTION pimo.count_facts() FROM PUBLIC;

CREATE TRIGGER facts_added AFTER INSERT ON pimo.exercise REFERENCING NEW TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.count_facts();
CREATE TRIGGER facts_removed AFTER DELETE ON pimo.exercise REFERENCING OLD TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION pimo.count_facts();

-- What a database of an earlier version holds already.
SELECT pimo.refile_facts(array(SELECT DISTINCT child_id FROM pimo.series WHERE child_id IS NOT NULL));

GRANT SELECT ON pimo.child_facts TO pimo_lehrer;
ALTER TABLE pimo.child_facts ENABLE ROW LEVEL SECURITY;
CREATE POLICY teachers_read ON pimo.child_facts FOR SELECT TO pimo_lehrer USING (true);
