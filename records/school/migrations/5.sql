-- SPDX-License-Identifier: GPL-3.0-or-later
-- Work plans: what a teacher sets a class to practise in a span of days ("Woche 3": two series of the
-- times table of 7, one of sums below 20). Teachers make, change and delete them; a pupils' login reads
-- only the plans of the classes of its own computers, and nothing else of them.

CREATE TABLE pimo.plans (
    id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    class text NOT NULL CHECK (length(class) BETWEEN 1 AND 40),
    title text NOT NULL CHECK (length(title) BETWEEN 1 AND 80),
    valid_from date NOT NULL DEFAULT current_date,
    valid_until date NOT NULL,
    created_by name NOT NULL DEFAULT session_user,
    created_at timestamptz NOT NULL DEFAULT now(),
    CHECK (valid_until >= valid_from)
);
CREATE INDEX plans_class ON pimo.plans (class, valid_until);

CREATE TABLE pimo.plan_items (
    plan_id uuid NOT NULL REFERENCES pimo.plans (id) ON DELETE CASCADE,
    seq integer NOT NULL CHECK (seq BETWEEN 1 AND 20),
    kind text NOT NULL CHECK (kind ~ '^[a-z0-9]+(-[a-z0-9]+)*$' AND length(kind) <= 40),
    "limit" integer NOT NULL DEFAULT 0 CHECK ("limit" BETWEEN 0 AND 32767), -- 0: the kind's own
    series integer NOT NULL CHECK (series BETWEEN 1 AND 50),
    PRIMARY KEY (plan_id, seq)
);

-- The classes of the computers that belong to the calling login; a policy cannot read pimo.computers
-- with the pupils' own rights.
CREATE FUNCTION pimo.own_classes() RETURNS SETOF text
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $f$
    SELECT DISTINCT class FROM pimo.computers WHERE owner = session_user AND class IS NOT NULL;
$f$;
REVOKE ALL ON FUNCTION pimo.own_classes() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pimo.own_classes() TO pimo_schueler;

GRANT SELECT, INSERT, DELETE ON pimo.plans, pimo.plan_items TO pimo_lehrer;
-- Who made a plan stays as the server wrote it.
GRANT UPDATE (class, title, valid_from, valid_until) ON pimo.plans TO pimo_lehrer;
GRANT UPDATE (kind, "limit", series) ON pimo.plan_items TO pimo_lehrer;
GRANT SELECT ON pimo.plans, pimo.plan_items TO pimo_schueler;

ALTER TABLE pimo.plans ENABLE ROW LEVEL SECURITY;
ALTER TABLE pimo.plan_items ENABLE ROW LEVEL SECURITY;
CREATE POLICY teachers_read ON pimo.plans FOR SELECT TO pimo_lehrer USING (true);
CREATE POLICY teachers_insert ON pimo.plans FOR INSERT TO pimo_lehrer WITH CHECK (created_by = session_user);
CREATE POLICY teachers_change ON pimo.plans FOR UPDATE TO pimo_lehrer USING (true) WITH CHECK (true);
CREATE POLICY teachers_delete ON pimo.plans FOR DELETE TO pimo_lehrer USING (true);
CREATE POLICY teachers_all ON pimo.plan_items FOR ALL TO pimo_lehrer USING (true) WITH CHECK (true);
CREATE POLICY pupils_read ON pimo.plans FOR SELECT TO pimo_schueler
    USING (class IN (SELECT pimo.own_classes()));
CREATE POLICY pupils_read ON pimo.plan_items FOR SELECT TO pimo_schueler
    USING (plan_id IN (SELECT id FROM pimo.plans));
