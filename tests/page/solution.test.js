// The worked solution under the window, and the link that sets an exercise, in each engine: the
// solution is the console tool's (--steps), the lines before an error's step included; a
// fragment NAME=VALUE chooses the quantity and fills the input, whatever it holds, and nothing
// is calculated until «Изчисли».
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { build, form, ids, launch, serve, toolReport, toolSolution } from "./browser.js";

const task = form.taskText.replace(/\r\n/g, "\n");
const limit = form.inputMaxLength;
// Each quantity; a check that overflows, a root of a negative, a number out of range (no lines);
// a text read as 0; nothing chosen.
const ROWS = [0, 1, 2, 3, 4, 5, 6].map((kind) => [kind, "2.5"]).concat([[0, "1E+200"],
    [6, "-1"], [0, "1E999"], [3, "abc"], [-1, "12"]]);
// A fragment, the option it chooses, the input it fills and whether the cut notice shows; a
// fragment with none of them is ignored.
const FRAGMENTS = [
    ["AC=2.5", 1, "2.5"], ["ac=2.5", 1, "2.5"], ["%20CH%20=3", 3, "3"],
    [`${encodeURIComponent("АС")}=2.5`, 1, "2.5"], ["AB=1%2B2", 2, "1+2"], ["AB=1+2", 2, "1+2"],
    ["AC=2=3", 1, "2=3"], ["BC=1%0A2", 0, "1 2"], ["S=", 6, ""],
    [`BC=${encodeURIComponent("<img src=x onerror=alert(1)>")}`, 0, "<img src=x onerror=alert(1)>"],
    [`CM=${"7".repeat(5000)}`, 4, "7".repeat(limit), true],
    [`CL=7${encodeURIComponent("😀".repeat(limit))}`, 5, `7${"😀".repeat(limit / 2 - 1)}`, true],
    ["BC=%E0%A4%A"], ["1=2.5"], ["XY=3"], ["BC"], [""], ["AC%00x=2.5"],
];

// The page as a student sees it; the solution's lines each ended by a line feed.
function seen(ids) {
    const byId = (id) => document.getElementById(id);
    const shows = (id) => byId(id).getClientRects().length > 0;
    return {
        checked: [...document.querySelectorAll(`#${ids.frame} input`)].findIndex((o) => o.checked),
        input: byId(ids.input).value, notice: shows(ids.notice), box: byId(ids.resultBox).value,
        shown: shows(ids.solution), active: document.activeElement.id,
        solution: [...byId(ids.solutionLines).children].map((p) => `${p.textContent}\n`).join(""),
        images: document.querySelectorAll("img").length,
    };
}
// The page as a fragment leaves it: the task in the box, no solution, the focus in the box.
const started = (checked = -1, input = "", notice = false) => ({ checked, input, notice,
    box: task, shown: false, active: ids.resultBox, solution: "", images: 0 });

let server;
before(async () => {
    server = await serve(build.pageDir);
});
after(() => server.stop());

for (const engine of ["chromium", "firefox", "webkit"]) {
    describe(engine, () => {
        const url = () => server.url + build.pageName;
        let browser;
        before(async () => {
            browser = await launch(engine);
        });
        after(() => browser.close());

        for (const locale of ["bg-BG", "en-US"]) {
            test(`${locale}: the console tool's solution; «Изчисти» hides it`, async () => {
                const other = await launch(engine, { locale });
                try {
                    const page = await other.open(url());
                    for (const [kind, text] of ROWS) {
                        await page.compute(kind, text);
                        const { shown, solution } = await page.evaluate(seen, ids);
                        const lines = toolSolution(kind, text, locale);
                        assert.deepEqual({ shown, solution }, { shown: lines !== "",
                            solution: lines }, `${kind} ${text}`);
                        await page.press("Escape");  // an error's message
                    }
                    await page.click(`#${ids.clear}`);
                    const { shown, solution } = await page.evaluate(seen, ids);
                    assert.deepEqual([shown, solution], [false, ""]);
                } finally {
                    await other.close();
                }
            });
        }

        test("a fragment at load sets its exercise, or is ignored", async () => {
            for (const [i, [fragment, ...exercise]] of FRAGMENTS.entries()) {
                // A query of its own makes each a new document, not a changed fragment.
                const page = await browser.open(`${url()}?${i}#${fragment}`);
                assert.deepEqual(await page.evaluate(seen, ids), started(...exercise), fragment);
                assert.deepEqual(page.errors, [], fragment);
                if (i === 0) {  // calculated by «Изчисли» only
                    await page.evaluate((id) => document.getElementById(id).click(), ids.calculate);
                    const { box, solution } = await page.evaluate(seen, ids);
                    assert.deepEqual([box, solution], [toolReport(1, "2.5", "bg-BG")[0],
                        toolSolution(1, "2.5", "bg-BG")]);
                }
                await page.close();
            }
        });

        test("a changed fragment, back and forward set the exercise afresh, and so does the " +
            "link written after a calculation", async () => {
            const page = await browser.open(url());
            const until = (value) => page.waitFor((id, value) =>
                document.getElementById(id).value === value, ids.input, value);
            await page.compute(6, "-1");  // the message open, the solution's first lines shown
            if (engine !== "firefox") {  // a name of over a megabyte names nothing (Firefox
                // takes no address of over a megabyte)
                await page.evaluate(() => {
                    location.hash = `${"A".repeat(1_400_000)}=1`;
                });
                await page.waitFor((id) => document.getElementById(id).hidden, ids.solution);
                assert.deepEqual(await page.evaluate(seen, ids), started());
            }
            await page.evaluate(() => {
                location.hash = "CH=3";
            });
            await until("3");
            assert.deepEqual(await page.evaluate(seen, ids), started(3, "3"));
            assert.equal(await page.messageOpen(), false);
            await page.evaluate(() => {
                location.hash = "AC=2.5";
            });
            await until("2.5");
            await page.evaluate(() => history.back());
            await until("3");
            await page.evaluate(() => history.forward());
            await until("2.5");
            assert.deepEqual(await page.evaluate(seen, ids), started(1, "2.5"));

            const text = "2,5 см+1%";
            await page.compute(4, text);
            assert.equal(await page.evaluate((id) => document.getElementById(id).href,
                ids.solutionLink), `${url()}#CM=${encodeURIComponent(text)}`);
            if (engine === "chromium") {  // a region named by its heading, and not live
                const region = await page.axNode(`#${ids.solution}`);
                assert.deepEqual([region.role.value, region.name.value, (region.properties ?? [])
                    .some((p) => p.name === "live")], ["region", form.solutionHeading, false]);
            }
            for (const time of ["a new fragment", "the fragment already set"]) {
                await page.click(`#${ids.calculate}`);
                await page.click(`#${ids.solutionLink}`);
                await page.waitFor((id) => document.getElementById(id).hidden, ids.solution);
                assert.deepEqual(await page.evaluate(seen, ids), started(4, text), time);
            }
        });
    });
}
