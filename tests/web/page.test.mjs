// kiris.html in a real browser, opened from file:// as a student opens it:
// a beam built through the form gives the command line's numbers, the text
// and the form follow each other, a bad value is told beside its field with
// the drawing kept, a beam comes in through the address, the language
// switches, the page prints, and no request ever leaves the page.
//
//   node --test tests/web/   (KIRIS_PAGE and KIRIS_DIAGRAM name the page and
//   the program; by default build/web/kiris.html and build/release/kiris-diagram)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, readFileSync, existsSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve, dirname } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pagePath = resolve(process.env.KIRIS_PAGE || join(root, 'build/web/kiris.html'));
const program = resolve(process.env.KIRIS_DIAGRAM || join(root, 'build/release/kiris-diagram'));
const pageUrl = pathToFileURL(pagePath).href;
const scratch = mkdtempSync(join(tmpdir(), 'kiris-page-'));

let browser;
let context;
const leftThePage = [];

before(async () => {
  assert.ok(existsSync(pagePath), `no page at ${pagePath}: build it with cmake --workflow --preset web`);
  assert.ok(existsSync(program), `no program at ${program}: build it with cmake --workflow --preset test`);
  const asRoot = process.getuid && process.getuid() === 0;
  browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: asRoot ? ['--no-sandbox'] : [],
  });
  context = await browser.newContext();
  // Whatever the page asks for beyond its own file, a data: or a blob: URL
  // has left it; each is refused and remembered.
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('data:') || url.startsWith('blob:') || url.split('#')[0] === pageUrl) {
      return route.continue();
    }
    leftThePage.push(url);
    return route.abort();
  });
  context.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && !url.startsWith('blob:') && url.split('#')[0] !== pageUrl) {
      leftThePage.push(url);
    }
  });
});

after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

async function openPage(hash = '') {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(pageUrl + hash);
  await page.waitForSelector('body[data-ready="true"]');
  page.errors = errors;
  return page;
}

// The command line on the same text: its json, or its messages.
function commandLine(text, format = 'json') {
  const file = join(scratch, 'beam.toml');
  writeFileSync(file, text);
  const run = spawnSync(program, ['--format', format, file], { encoding: 'utf8' });
  return { out: run.stdout, messages: run.stderr.replaceAll(file, 'beam.toml') };
}

// A number as the page shows it: U+2212 for the minus, ×10ⁿ for a power.
function readShown(text) {
  const superscripts = '⁰¹²³⁴⁵⁶⁷⁸⁹';
  const plain = text.replaceAll('−', '-').replace(/×10([⁻⁰¹²³⁴⁵⁶⁷⁸⁹]+)/, (_, power) =>
    'e' + [...power].map((c) => (c === '⁻' ? '-' : String(superscripts.indexOf(c)))).join(''));
  return Number(plain);
}

// Equal at the digits shown: the command line's value rounded to as many
// significant digits as the page's text has.
function assertShownEquals(shownText, value, what) {
  const digits = shownText.replace(/×10.*$/, '').replace(/[^0-9]/g, '').replace(/^0+/, '').length;
  const expected = value === 0 ? 0 : Number(value.toPrecision(Math.max(digits, 1)));
  assert.equal(readShown(shownText), expected, `${what}: page shows ${shownText}, json has ${value}`);
}

async function valuesTable(page) {
  return page.$$eval('#values tbody tr', (rows) =>
    rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
}

// Each field of the form filled in turn, by its id.
async function fillFields(page, fields) {
  for (const [id, value] of fields) await page.fill(`#f-${id}`, value);
}

// Supports added by the button, each with its x and kind.
async function addSupports(page, supports) {
  for (const [i, [x, kind]] of supports.entries()) {
    await page.click('#add-support');
    await page.fill(`#f-support-${i}-x`, x);
    await page.selectOption(`#f-support-${i}-kind`, kind);
  }
}

// The values table row by row against the command line's [x, value] pairs,
// a null x for a row without a position.
function assertRowsShow(rows, expected) {
  assert.equal(rows.length, expected.length, 'one row for each reaction and each result');
  expected.forEach(([x, value], i) => {
    if (x !== null) assertShownEquals(rows[i][1], x, `${rows[i][0]} at`);
    assertShownEquals(rows[i][2], value, rows[i][0]);
  });
}

test('a beam built through the form shows the command line\'s numbers', async () => {
  const page = await openPage();
  await page.fill('#text', '');
  await fillFields(page, [['title', 'Two spans'], ['length', '8'], ['E', '11'], ['I', '1.2e-4'],
    ['x_b', '2']]);
  await addSupports(page, [['0', 'pin'], ['4', 'roller'], ['8', 'roller']]);
  for (const [i, from, to, w] of [[0, '0', '8', '2.5'], [1, '5', '7', '0, 6']]) {
    await page.click('#add-distributed');
    await page.fill(`#f-load-${i}-from`, from);
    await page.fill(`#f-load-${i}-to`, to);
    await page.fill(`#f-load-${i}-w`, w);
  }
  await page.click('#add-point');
  await page.fill('#f-load-2-x', '6');
  await page.fill('#f-load-2-P', '3 kN');
  const text = await page.inputValue('#text');
  assert.match(text, /w = \[0, 6\]/, 'two values of w are an array in the text');
  assert.match(text, /P = "3 kN"/, 'a value with its unit is a string in the text');
  const run = commandLine(text);
  assert.equal(run.messages, '', 'the form wrote a beam file the command line takes');
  const [json] = JSON.parse(run.out);
  const rows = await valuesTable(page);
  const expected = [
    ...json.reactions.map((r) => [r.x, r.force_kN]),
    [null, json.slope_left_mrad],
    [null, json.slope_right_mrad],
    [json.x_b, json.deflection_at_x_b_mm],
    [json.max_deflection.x, json.max_deflection.mm],
    [json.max_moment.x, json.max_moment.kNm],
    [json.min_moment.x, json.min_moment.kNm],
    [json.max_shear.x, json.max_shear.kN],
  ];
  assertRowsShow(rows, expected);
  assert.equal(await page.locator('#drawing svg').count(), 1, 'the drawing is there');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the rolled-steel example built through the form shows the command line\'s section and checks',
  async () => {
    const page = await openPage();
    await page.fill('#text', '');
    await page.fill('#f-title', 'IPE 300 floor beam');
    await page.fill('#f-length', '6 m');
    // The keyboard alone turns I into a section, and keeps its place.
    await page.focus('#f-stiffness');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.inputValue('#f-stiffness'), 'bySection');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f-stiffness');
    assert.equal(await page.locator('#f-I').count(), 0, 'a section gives the beam its I');
    assert.equal(await page.locator('#f-section-b').count(), 1, 'a rectangle asks for b');
    assert.equal(await page.locator('#f-section-d').count(), 0, 'a rectangle has no d');
    await page.selectOption('#f-section-kind', 'profile');
    await page.fill('#f-section-shape', 'IPE 300');
    await page.fill('#f-section-material', 'S235');
    assert.equal(await page.getAttribute('#f-E', 'placeholder'), 'malzemeden', 'E is the steel\'s');
    await page.fill('#f-limits-deflection', 'L/300');
    await page.fill('#f-limits-stress', '160 MPa');
    await page.fill('#f-limits-shear_stress', '90 MPa');
    await addSupports(page, [['0', 'pin'], ['6', 'roller']]);
    await page.click('#add-distributed');
    await page.fill('#f-load-0-from', '0');
    await page.fill('#f-load-0-to', '6');
    await page.fill('#f-load-0-w', '20 kN/m');
    const text = await page.inputValue('#text');
    const example = commandLine(readFileSync(join(root, 'examples/ipe-section.toml'), 'utf8'));
    const run = commandLine(text);
    assert.equal(run.messages, '', 'the form wrote a beam file the command line takes');
    assert.equal(run.out, example.out, 'the form\'s beam is the example\'s');
    const [json] = JSON.parse(run.out);
    const rows = await valuesTable(page);
    const s = json.section;
    const expected = [
      [null, s.A_cm2], [null, s.I_cm4], [null, s.centroid_mm], [null, s.W_top_cm3],
      [null, s.W_bottom_cm3], [null, s.S_cm3], [null, s.width_at_centroid_mm],
      [json.max_bending_stress.x, json.max_bending_stress.MPa],
      [json.max_shear_stress.x, json.max_shear_stress.MPa],
    ];
    const sectionRows = rows.slice(rows.length - expected.length);
    expected.forEach(([x, value], i) => {
      assert.equal(sectionRows[i][1] === '', x === null, `${sectionRows[i][0]}: a position or none`);
      if (x !== null) assertShownEquals(sectionRows[i][1], x, `${sectionRows[i][0]} at`);
      assertShownEquals(sectionRows[i][2], value, sectionRows[i][0]);
    });
    assert.match(sectionRows[7][0], json.max_bending_stress.fibre === 'bottom' ? /alt lif/ : /üst lif/);
    const checks = await page.$$eval('#checks tbody tr', (trs) =>
      trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
    assert.equal(checks.length, json.checks.length, 'a row for each check');
    json.checks.forEach((check, i) => {
      const [, x, value, allowed, unit, ratio, verdict] = checks[i];
      assertShownEquals(x, check.x, `${check.what} at`);
      assertShownEquals(value, check.value, check.what);
      assertShownEquals(allowed, check.allowed, `${check.what}'s limit`);
      assertShownEquals(ratio, check.ratio, `${check.what}'s ratio`);
      assert.equal(unit, check.what === 'deflection' ? 'mm' : 'MPa');
      assert.equal(verdict, check.holds ? 'sağlanıyor' : 'sağlanmıyor', check.what);
    });
    await page.click('#language');
    assert.equal(await page.textContent('label[for="f-section-kind"]'), 'Shape');
    const english = await page.$$eval('#checks tbody tr td:last-child', (tds) =>
      tds.map((td) => td.textContent));
    assert.deepEqual(english, json.checks.map((c) => (c.holds ? 'holds' : 'does not hold')));
    await page.click('#language');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a Gerber beam built through the form shows the command line\'s numbers, its hinge\'s too',
  async () => {
    const page = await openPage();
    await page.fill('#text', '');
    await fillFields(page, [['title', 'Gerber beam'], ['length', '12'], ['E', '210'],
      ['I', '8360 cm4']]);
    await addSupports(page, [['0', 'pin'], ['6', 'roller'], ['12', 'roller']]);
    await page.click('#add-hinge');
    await fillFields(page, [['hinge-0-x', '8']]);
    await page.click('#add-distributed');
    await fillFields(page, [['load-0-from', '0'], ['load-0-to', '12'], ['load-0-w', '10']]);
    await page.click('#add-point');
    await fillFields(page, [['load-1-x', '10'], ['load-1-P', '15']]);
    const text = await page.inputValue('#text');
    assert.match(text, /^\[\[hinge\]\]\nx = 8$/m, 'the hinge is a table of its own');
    const run = commandLine(text);
    assert.equal(run.messages, '', 'the form wrote a beam file the command line takes');
    const example = commandLine(readFileSync(join(root, 'examples/gerber.toml'), 'utf8'));
    assert.equal(run.out, example.out, 'the form\'s beam is the example\'s');
    const [json] = JSON.parse(run.out);
    assert.equal(json.hinges.length, 1);
    const [hinge] = json.hinges;
    const expected = [
      ...json.reactions.map((r) => [r.x, r.force_kN]),
      [null, json.slope_left_mrad],
      [null, json.slope_right_mrad],
      [hinge.x, hinge.y_mm],
      [hinge.x, hinge.slope_left_mrad],
      [hinge.x, hinge.slope_right_mrad],
      [json.max_deflection.x, json.max_deflection.mm],
      [json.max_moment.x, json.max_moment.kNm],
      [json.min_moment.x, json.min_moment.kNm],
      [json.max_shear.x, json.max_shear.kN],
    ];
    const rows = await valuesTable(page);
    assertRowsShow(rows, expected);
    assert.match(rows[json.reactions.length + 2][0], /^Mafsalda sehim 1$/);
    assert.notEqual(rows[json.reactions.length + 3][2], rows[json.reactions.length + 4][2],
      'the slope jumps at the hinge');
    await page.click('#language');
    assert.equal(await page.textContent('#hinges legend'), 'Hinges');
    assert.equal(await page.textContent('#add-hinge'), 'Add a hinge');
    assert.equal((await valuesTable(page))[json.reactions.length + 2][0], 'Deflection at the hinge 1');
    await page.click('#language');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a stepped cantilever built through the form shows the command line\'s numbers', async () => {
  const page = await openPage();
  await page.fill('#text', '');
  await fillFields(page, [['title', 'Stepped cantilever'], ['length', '6'], ['E', '210'],
    ['I', '8360 cm4']]);
  await addSupports(page, [['0', 'fixed']]);
  await page.click('#add-segment');
  assert.equal(await page.inputValue('#f-segment-0-to'), '6', 'a new segment spans the beam');
  await fillFields(page, [['segment-0-to', '4'], ['segment-0-I', '16000 cm4']]);
  await page.click('#add-point');
  await fillFields(page, [['load-0-x', '6'], ['load-0-P', '20']]);
  const text = await page.inputValue('#text');
  assert.match(text, /^\[\[segment\]\]\nfrom = 0\nto = 4\nI = "16000 cm4"$/m,
    'the segment is a table of its own');
  const run = commandLine(text);
  assert.equal(run.messages, '', 'the form wrote a beam file the command line takes');
  const example = commandLine(readFileSync(join(root, 'examples/stepped-cantilever.toml'), 'utf8'));
  assert.equal(run.out, example.out, 'the form\'s beam is the example\'s');
  const [json] = JSON.parse(run.out);
  const [uniform] = JSON.parse(commandLine(text.replace(/\[\[segment\]\][^[]*/, '')).out);
  assert.notEqual(json.max_deflection.mm, uniform.max_deflection.mm, 'the segment stiffens it');
  assertRowsShow(await valuesTable(page), [
    [json.reactions[0].x, json.reactions[0].force_kN],
    [json.reactions[0].x, json.reactions[0].moment_kNm],
    [null, json.slope_left_mrad],
    [null, json.slope_right_mrad],
    [json.max_deflection.x, json.max_deflection.mm],
    [json.max_moment.x, json.max_moment.kNm],
    [json.min_moment.x, json.min_moment.kNm],
    [json.max_shear.x, json.max_shear.kN],
  ]);
  await page.click('#language');
  assert.equal(await page.textContent('#segments legend'), 'Segments');
  assert.equal(await page.textContent('#add-segment'), 'Add a segment');
  assert.equal(await page.textContent('label[for="f-segment-0-I"]'), 'I');
  await page.click('#language');
  assert.equal(await page.textContent('#segments legend'), 'Kesit parçaları');
  assert.equal(await page.getAttribute('#f-segment-0-E', 'title'),
    await page.getAttribute('#f-E', 'title'), 'a segment\'s E takes the beam\'s units');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a bad segment shows the command line\'s message beside its field', async () => {
  const page = await openPage();
  const text = readFileSync(join(root, 'examples/stepped-cantilever.toml'), 'utf8');
  const second = '\n[[segment]]\nfrom = 4\nto = 6\nE = 200\n';
  const rows = [
    { id: 'f-segment-0-to', value: '0', why: 'to before from' },
    { id: 'f-segment-0-to', value: '7', why: 'past the beam\'s end' },
    { id: 'f-segment-0-I', value: '16000 kN', why: 'a force, not an I' },
    { id: 'f-segment-0-I', value: '', why: 'neither E nor I: told at its segment' , at: 'f-segment-0' },
    { id: 'f-segment-1-from', value: '3', why: 'overlapping the first', text: text + second },
    { id: 'f-segment-1-E', value: '-200', why: 'a negative E', text: text + second },
  ];
  for (const row of rows) {
    await page.fill('#text', row.text || text);
    assert.equal(await page.textContent('#messages'), '', `${row.why}: good before`);
    const drawing = await page.innerHTML('#drawing');
    await page.fill(`#${row.id}`, row.value);
    const messages = commandLine(await page.inputValue('#text')).messages.trim();
    const located = /^beam\.toml:\d+(?::\d+)?: (.*)$/.exec(messages);
    assert.ok(located, `${row.why}: the command line names the line: ${messages}`);
    const at = row.at || row.id;
    assert.equal(await page.textContent(`#${at}-message`), located[1], row.why);
    assert.equal(await page.getAttribute(`#${at}`, 'aria-invalid'), 'true', row.why);
    assert.equal(await page.innerHTML('#drawing'), drawing, `${row.why}: the drawing stays`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a support\'s fields are those its kind takes, and a kind changed drops the keys it does not',
  async () => {
    const page = await openPage();
    const base = 'length = 6\nE = 210\nI = "8360 cm4"\n\n[[support]]\nx = 0\nkind = "fixed"\n\n' +
      '[[support]]\nx = 6  # the prop\nkind = "roller"\nk_rotation = 300  # the wall\'s grip\n' +
      'settlement = "5 mm"\n\n[[load]]\nkind = "distributed"\nfrom = 0\nto = 6\nw = 12\n';
    const rows = [
      { kind: 'pin', shown: ['k_rotation', 'settlement'], text: base.replace('"roller"', '"pin"') },
      { kind: 'fixed', shown: ['settlement'],
        text: base.replace('"roller"', '"fixed"').replace('k_rotation = 300  # the wall\'s grip\n', '') },
      { kind: 'spring', shown: ['k', 'k_rotation'],
        text: base.replace('"roller"', '"spring"').replace('settlement = "5 mm"\n', '') },
      { kind: 'roller', shown: ['k_rotation', 'settlement'], text: base },
    ];
    for (const row of rows) {
      await page.fill('#text', base);
      await page.selectOption('#f-support-1-kind', row.kind);
      assert.equal(await page.inputValue('#text'), row.text, `a roller made a ${row.kind}`);
      for (const key of ['k', 'k_rotation', 'settlement']) {
        assert.equal(await page.locator(`#f-support-1-${key}`).count(), row.shown.includes(key) ? 1 : 0,
          `${key} on a ${row.kind}`);
      }
      assert.equal(await page.inputValue('#f-support-1-x'), '6', 'the rest of the support kept');
    }
    // A spring without k yet is told so at its table, until k is typed.
    await page.fill('#text', base.replace('settlement = "5 mm"\n', ''));
    await page.selectOption('#f-support-1-kind', 'spring');
    const missing = /^beam\.toml:(\d+)(?::\d+)?: (.*)$/.exec(
      commandLine(await page.inputValue('#text')).messages.trim());
    assert.ok(missing, 'the command line names the line');
    assert.equal(await page.textContent('#f-support-1-message'), missing[2]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('a spring\'s k and a settlement typed in the form go to the text and the results', async () => {
  const page = await openPage();
  const rows = [
    {
      why: 'a roller made a spring and its k typed: the spring-propped cantilever',
      example: 'examples/spring-prop.toml',
      from: (text) => text.replace('kind = "spring"\nk    = "5000 kN/m"   # the prop\'s force is ' +
        '−k·v: up when the tip sinks\n', 'kind = "roller"\n'),
      act: async () => {
        await page.selectOption('#f-support-1-kind', 'spring');
        await page.fill('#f-support-1-k', '5000 kN/m');
      },
      line: /^k = "5000 kN\/m"$/m,
    },
    {
      why: 'a settlement typed on the middle roller of two spans',
      example: 'examples/settled-two-span.toml',
      from: (text) => text.replace('settlement = "10 mm"   # downward\n', ''),
      act: () => page.fill('#f-support-1-settlement', '10 mm'),
      line: /^settlement = "10 mm"$/m,
    },
  ];
  for (const row of rows) {
    const example = readFileSync(join(root, row.example), 'utf8');
    const before = row.from(example);
    assert.notEqual(before, example, row.why);
    await page.fill('#text', before);
    const [rigid] = JSON.parse(commandLine(before).out);
    await row.act();
    const text = await page.inputValue('#text');
    assert.match(text, row.line, row.why);
    const run = commandLine(text);
    assert.equal(run.messages, '', row.why);
    assert.equal(run.out, commandLine(example).out, `${row.why}: the example's results`);
    const [json] = JSON.parse(run.out);
    assert.notEqual(json.reactions[1].force_kN, rigid.reactions[1].force_kN,
      `${row.why}: the reaction is not the rigid support's`);
    const shown = await valuesTable(page);
    const reactions = json.reactions.flatMap((r) =>
      (r.moment_kNm === undefined ? [r.force_kN] : [r.force_kN, r.moment_kNm]));
    reactions.forEach((value, i) => {
      assertShownEquals(shown[i][2], value, `${row.why}: ${shown[i][0]}`);
    });
    assertShownEquals(shown[shown.length - 4][2], json.max_deflection.mm, `${row.why}: y max`);
  }
  assert.match((await valuesTable(page))[1][0], /\(Kayıcı mafsal\)$/);
  await page.fill('#text', readFileSync(join(root, 'examples/spring-prop.toml'), 'utf8'));
  assert.match((await valuesTable(page))[2][0], /^Tepki R_B \(Yay\)$/);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a bad spring or settlement shows the command line\'s message beside its field', async () => {
  const page = await openPage();
  const text = readFileSync(join(root, 'examples/spring-prop.toml'), 'utf8');
  const rows = [
    { id: 'f-support-1-k', value: 'abc', why: 'not a number' },
    { id: 'f-support-1-k', value: '0', why: 'a spring of no stiffness' },
    { id: 'f-support-1-k', value: '-5000', why: 'a negative stiffness' },
    { id: 'f-support-1-k', value: '5000 kN', why: 'a force, not a stiffness' },
    { id: 'f-support-1-k_rotation', value: '20 kN/m', why: 'a translational unit' },
    { id: 'f-support-0-settlement', value: '1 kN', why: 'a force, not a length' },
    {
      id: 'f-support-0', why: 'a k typed on the fixed support: told at its support, which has no k field',
      text: text.replace('kind = "fixed"\n', 'kind = "fixed"\nk = 300\n'),
    },
  ];
  for (const row of rows) {
    await page.fill('#text', row.text || text);
    const drawing = await page.innerHTML('#drawing');
    if (row.value !== undefined) await page.fill(`#${row.id}`, row.value);
    const messages = commandLine(await page.inputValue('#text')).messages.trim();
    const located = /^beam\.toml:\d+(?::\d+)?: (.*)$/.exec(messages);
    assert.ok(located, `${row.why}: the command line names the line: ${messages}`);
    assert.equal(await page.textContent(`#${row.id}-message`), located[1], row.why);
    assert.equal(await page.getAttribute(`#${row.id}`, 'aria-invalid'), 'true', row.why);
    assert.equal(await page.innerHTML('#drawing'), drawing, `${row.why}: the drawing stays`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the section\'s fields follow the text, and a value typed there changes its line alone',
  async () => {
    const page = await openPage();
    const text = readFileSync(join(root, 'examples/ipe-section.toml'), 'utf8');
    await page.fill('#text', text);
    assert.equal(await page.inputValue('#f-stiffness'), 'bySection');
    assert.equal(await page.inputValue('#f-section-kind'), 'profile');
    assert.equal(await page.inputValue('#f-section-shape'), 'IPE 300');
    assert.equal(await page.inputValue('#f-section-material'), 'S235');
    assert.equal(await page.inputValue('#f-limits-deflection'), 'L/300');
    assert.equal(await page.inputValue('#f-limits-shear_stress'), '90 MPa');
    await page.fill('#f-section-shape', 'HEB 200');
    await page.fill('#f-limits-stress', '235 MPa');
    const expected = text.replace('shape    = "IPE 300"', 'shape    = "HEB 200"')
      .replace('stress       = "160 MPa"', 'stress       = "235 MPa"');
    assert.notEqual(expected, text);
    assert.equal(await page.inputValue('#text'), expected);
    assert.equal(commandLine(expected).messages, '');
    await page.selectOption('#f-stiffness', 'byValue');
    const plain = await page.inputValue('#text');
    assert.doesNotMatch(plain, /\[section\]|\[limits\]/, 'I as a value drops the section');
    // Without a section there is no material to give E either.
    await page.fill('#f-E', '210');
    await page.fill('#f-I', '8356 cm4');
    assert.equal(commandLine(await page.inputValue('#text')).messages, '');
    assert.equal(await page.isHidden('#checks'), true, 'no checks without limits');
    await page.close();
  });

test('a bad dimension shows the command line\'s message beside its field', async () => {
  const page = await openPage();
  await page.fill('#text', 'length = 4\nE = 210\n\n[section]\nshape = "rectangle"\nb = 0.2\n' +
    'h = 0.3\n\n[[support]]\nx = 0\nkind = "fixed"\n\n[[load]]\nkind = "point"\nx = 4\nP = 5\n');
  assert.equal(await page.textContent('#messages'), '');
  const drawing = await page.innerHTML('#drawing');
  await page.fill('#f-section-h', 'abc');
  const text = await page.inputValue('#text');
  assert.match(text, /^h = "abc"$/m);
  const located = /^beam\.toml:\d+(?::\d+)?: (.*)$/.exec(commandLine(text).messages.trim());
  assert.ok(located, 'the command line names the line');
  assert.equal(await page.textContent('#f-section-h-message'), located[1]);
  assert.equal(await page.getAttribute('#f-section-h', 'aria-invalid'), 'true');
  assert.equal(await page.innerHTML('#drawing'), drawing, 'the last good drawing stays');
  // A dimension that is a number but not positive is told at the section's header.
  await page.fill('#f-section-h', '0');
  const header = /^beam\.toml:(\d+)(?::\d+)?: (.*)$/.exec(
    commandLine(await page.inputValue('#text')).messages.trim());
  assert.ok(header, 'the command line names the line');
  assert.equal((await page.inputValue('#text')).split('\n')[Number(header[1]) - 1], '[section]');
  assert.equal(await page.textContent('#f-section-message'), header[2]);
  await page.close();
});

test('the form follows the text, and the address and the storage keep it', async () => {
  const page = await openPage();
  const text = 'length = 9\nE = "200 GPa"\nI = 3e-5\n\n[[support]]\nx = 0\nkind = "fixed"\n\n' +
    '[[load]]\nkind = "moment"\nx = 9\nM = 4\n';
  await page.fill('#text', text);
  assert.equal(await page.inputValue('#f-length'), '9');
  assert.equal(await page.inputValue('#f-E'), '200 GPa');
  assert.equal(await page.inputValue('#f-support-0-kind'), 'fixed');
  assert.equal(await page.inputValue('#f-load-0-kind'), 'moment');
  assert.equal(await page.inputValue('#f-load-0-M'), '4');
  assert.equal(await page.locator('#f-load-0-from').count(), 0, 'a moment has no span');
  const address = await page.evaluate(() => location.hash);
  assert.equal(decodeURIComponent(address.slice('#beam='.length)), text);
  assert.equal(await page.evaluate(() => localStorage.getItem('kiris-beam')), text);
  await page.close();
  const again = await openPage();
  assert.equal(await again.inputValue('#text'), text, 'the next visit opens the last beam');
  await again.close();
});

test('a value typed in the form changes its line alone, comments and all', async () => {
  const page = await openPage();
  const text = readFileSync(join(root, 'examples/two-span.toml'), 'utf8');
  await page.fill('#text', text);
  await page.fill('#f-E', '12');
  await page.fill('#f-load-1-w', '0, 7 kN/m');
  const expected = text.replace('E      = 11        # GPa: timber', 'E      = 12        # GPa: timber')
    .replace('w    = [0, 6]', 'w    = [0, "7 kN/m"]');
  assert.notEqual(expected, text);
  assert.equal(await page.inputValue('#text'), expected);
  assert.equal(commandLine(expected).messages, '');
  await page.close();
});

// A beam file with comments above, beside and between its tables, as a
// student keeps one.
const commented = [
  '# Two spans of a timber joist, as measured on site',
  'length = 8   # m',
  'E = 11       # GPa: timber',
  'I = 1.2e-4',
  '',
  '[[support]]  # the wall',
  'x = 0',
  'kind = "pin"',
  '',
  '# the pier, on neoprene',
  '[[support]]',
  'x = 4',
  'kind = "roller"  # free to slide',
  '',
  '[[support]]',
  'x = 8',
  'kind = "roller"',
  '',
  '[[load]]',
  'kind = "distributed"  # the floor',
  'from = 0',
  'to = 8',
  'w = 2.5',
  '',
].join('\n');

test('an item added, removed or changed in the form changes its own lines, comments and all',
  async () => {
    const page = await openPage();
    const example = readFileSync(join(root, 'examples/ipe-section.toml'), 'utf8');
    const gerber = readFileSync(join(root, 'examples/gerber.toml'), 'utf8');
    const stepped = readFileSync(join(root, 'examples/stepped-cantilever.toml'), 'utf8');
    const rows = [
      {
        why: 'a support added goes at the end',
        act: () => page.click('#add-support'),
        expected: commented + '\n[[support]]\nx = 0\nkind = "pin"\n',
        valid: false,  // a second support at x = 0 until its x is typed
      },
      {
        why: 'a moment added goes at the end',
        act: () => page.click('#add-moment'),
        expected: commented + '\n[[load]]\nkind = "moment"\nx = 0\nM = 0\n',
        valid: true,
      },
      {
        why: 'the pier removed, the comment above its table kept',
        act: () => page.click('#f-support-1 .remove'),
        expected: commented.replace('[[support]]\nx = 4\nkind = "roller"  # free to slide\n', ''),
        valid: true,
      },
      {
        why: 'the last table removed, with the blank line before it',
        act: () => page.click('#f-load-0 .remove'),
        expected: commented.replace('\n[[load]]\nkind = "distributed"  # the floor\nfrom = 0\n' +
          'to = 8\nw = 2.5\n', ''),
        valid: true,
      },
      {
        why: 'a load\'s kind changed: that table written anew below its header',
        act: () => page.selectOption('#f-load-0-kind', 'point'),
        expected: commented.replace('kind = "distributed"  # the floor\nfrom = 0\nto = 8\nw = 2.5\n',
          'kind = "point"\n'),
        valid: false,
      },
      {
        why: 'I given by a section: its line goes and the section is added at the end',
        act: () => page.selectOption('#f-stiffness', 'bySection'),
        expected: commented.replace('I = 1.2e-4\n', '') + '\n[section]\nshape = "rectangle"\n',
        valid: false,
      },
      {
        why: 'a value typed where its key has no line: after the last key above the tables',
        act: () => page.fill('#f-x_b', '2'),
        expected: commented.replace('I = 1.2e-4\n', 'I = 1.2e-4\nx_b = 2\n'),
        valid: true,
      },
      {
        why: 'a value emptied: its line goes',
        act: () => page.fill('#f-E', ''),
        expected: commented.replace('E = 11       # GPa: timber\n', ''),
        valid: false,
      },
      {
        why: 'a shape changed: the section\'s table written anew, the limits and comments kept',
        text: example,
        act: () => page.selectOption('#f-section-kind', 'rectangle'),
        expected: example.replace('shape    = "IPE 300"\nmaterial = "S235"\n',
          'shape = "rectangle"\nmaterial = "S235"\n'),
        valid: false,
      },
      {
        why: 'I given as a value again: the section and its limits go, the comments stay',
        text: example,
        act: () => page.selectOption('#f-stiffness', 'byValue'),
        expected: example.replace('[section]\nshape    = "IPE 300"\nmaterial = "S235"\n\n[limits]\n' +
          'deflection   = "L/300"\nstress       = "160 MPa"\nshear_stress = "90 MPa"\n\n', ''),
        valid: false,
      },
      {
        why: 'a hinge added goes at the end',
        act: () => page.click('#add-hinge'),
        expected: commented + '\n[[hinge]]\nx = 0\n',
        valid: false,  // a hinge at the beam's end until its x is typed
      },
      {
        why: 'the hinge removed with its comment, the comments above and below kept',
        text: gerber,
        act: () => page.click('#f-hinge-0 .remove'),
        expected: gerber.replace('[[hinge]]\nx = 8          # M = 0 here, and the slope may jump\n\n',
          ''),
        valid: true,
      },
      {
        why: 'a hinge\'s x typed: its line alone, its comment kept',
        text: gerber,
        act: () => page.fill('#f-hinge-0-x', '7.5'),
        expected: gerber.replace('x = 8          # M = 0', 'x = 7.5          # M = 0'),
        valid: true,
      },
      {
        why: 'a segment added goes at the end, over the whole beam',
        act: () => page.click('#add-segment'),
        expected: commented + '\n[[segment]]\nfrom = 0\nto = 8\n',
        valid: false,  // a segment without its E or I until one is typed
      },
      {
        why: 'the segment removed with its comment, the comments above and below kept',
        text: stepped,
        act: () => page.click('#f-segment-0 .remove'),
        expected: stepped.replace('[[segment]]\nfrom = 0\nto   = 4\nI    = "16000 cm4"   # E and/or I ' +
          'over [from, to], in place of the beam\'s own\n\n', ''),
        valid: true,
      },
      {
        why: 'a segment\'s E typed where it has none: below its last key, the comment on I kept',
        text: stepped,
        act: () => page.fill('#f-segment-0-E', '200'),
        expected: stepped.replace('in place of the beam\'s own\n', 'in place of the beam\'s own\nE = 200\n'),
        valid: true,
      },
      {
        why: 'a support made a spring: its kind\'s line alone, the comment beside it kept',
        act: () => page.selectOption('#f-support-1-kind', 'spring'),
        expected: commented.replace('kind = "roller"  # free to slide', 'kind = "spring"  # free to slide'),
        valid: false,  // a spring without its k until it is typed
      },
    ];
    // Every row is tried, and each one that misses is told with the text it made.
    const missed = [];
    for (const row of rows) {
      const text = row.text || commented;
      await page.fill('#text', text);
      await row.act();
      assert.notEqual(row.expected, text, row.why);
      const made = await page.inputValue('#text');
      if (made !== row.expected) missed.push(`${row.why}, made:\n${made}`);
      if (row.valid) assert.equal(commandLine(row.expected).messages, '', row.why);
    }
    assert.deepEqual(missed, []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('each unit the form offers beside a field is one the field takes', async () => {
  const page = await openPage();
  const fields = [
    ['length = 8\nE = 11\nI = 1.2e-4\n\n[[support]]\nx = 0\nkind = "fixed"\n\n[[load]]\n' +
      'kind = "point"\nx = 1\nP = 1\n\n[[load]]\nkind = "moment"\nx = 1\nM = 1\n\n[[load]]\n' +
      'kind = "distributed"\nfrom = 0\nto = 1\nw = 1\n',
    ['f-length', 'f-E', 'f-I', 'f-support-0-x', 'f-load-0-P', 'f-load-1-M', 'f-load-2-w']],
    [readFileSync(join(root, 'examples/ipe-section.toml'), 'utf8'),
      ['f-limits-stress', 'f-limits-shear_stress', 'f-limits-deflection']],
    [readFileSync(join(root, 'examples/spring-prop.toml'), 'utf8'),
      ['f-support-1-k', 'f-support-1-k_rotation', 'f-support-0-settlement']],
  ];
  const offered = {};
  for (const [text, ids] of fields) {
    await page.fill('#text', text);
    for (const id of ids) {
      const title = await page.getAttribute(`#${id}`, 'title');
      assert.match(title, /^ya da birimiyle: /, id);
      offered[id] = title.slice(title.indexOf(': ') + 2).split(', ');
      for (const unit of offered[id]) {
        await page.fill(`#${id}`, `2 ${unit}`);
        assert.equal(await page.textContent(`#${id}-message`), '', `${id} = "2 ${unit}"`);
      }
    }
  }
  assert.ok(offered['f-load-0-P'].includes('tf'), 'a force in tonnes-force');
  assert.ok(offered['f-E'].includes('kN/cm²') && offered['f-E'].includes('kgf/cm²'));
  assert.ok(offered['f-limits-stress'].includes('kgf/cm²'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a bad value shows the command line\'s message beside its field and keeps the drawing',
  async () => {
    const page = await openPage();
    const good = await page.inputValue('#text');
    const drawing = await page.innerHTML('#drawing');
    assert.match(drawing, /<svg/);
    await page.fill('#f-E', 'abc');
    const text = await page.inputValue('#text');
    assert.notEqual(text, good);
    const expected = commandLine(text).messages.trim();
    const located = /^beam\.toml:\d+(?::\d+)?: (.*)$/.exec(expected);
    assert.ok(located, `the command line names the line: ${expected}`);
    assert.equal(await page.textContent('#f-E-message'), located[1]);
    assert.equal(await page.getAttribute('#f-E', 'aria-invalid'), 'true');
    assert.equal(await page.inputValue('#f-E'), 'abc', 'nothing typed is lost');
    assert.equal(await page.innerHTML('#drawing'), drawing, 'the last good drawing stays');
    assert.equal(await page.isVisible('#stale'), true);
    const listed = await page.$$eval('#messages li', (items) => items.map((li) => li.textContent));
    assert.equal(listed.length, 1);
    assert.match(listed[0], new RegExp(`^satır \\d+: `));
    await page.close();
  });

test('#beam= in the address opens that beam', async () => {
  const text = 'title = "Bracket"\nlength = 2\nE = 210\nI = 2e-5\n\n[[support]]\nx = 0\n' +
    'kind = "fixed"\n\n[[load]]\nkind = "point"\nx = 2\nP = 5\n';
  const page = await openPage('#beam=' + encodeURIComponent(text));
  assert.equal(await page.inputValue('#text'), text);
  assert.equal(await page.inputValue('#f-title'), 'Bracket');
  const [json] = JSON.parse(commandLine(text).out);
  const rows = await valuesTable(page);
  assertShownEquals(rows[0][2], json.reactions[0].force_kN, 'the wall\'s force');
  assertShownEquals(rows[1][2], json.reactions[0].moment_kNm, 'the wall\'s moment');
  await page.close();
});

test('the language switch turns the page and the documents', async () => {
  const page = await openPage();
  assert.equal(await page.getAttribute('html', 'lang'), 'tr');
  assert.match(await page.textContent('#worked'), /Yük durumu 1/);
  await page.click('#language');
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  assert.equal(await page.textContent('#results-panel h2'), 'Results');
  assert.match(await page.textContent('#worked'), /Load case 1/);
  assert.match(await page.innerHTML('#drawing'), /Support reactions/);
  assert.equal(await page.textContent('label[for="f-length"]'), 'Length');
  await page.focus('#language');
  await page.keyboard.press('Enter');
  assert.equal(await page.getAttribute('html', 'lang'), 'tr', 'the keyboard switches it back');
  await page.close();
});

test('at a phone\'s width nothing is wider than the screen, the drawing scaled to fit', async () => {
  const rows = [
    ['examples/gerber.toml', 375], ['examples/two-span.toml', 360],
    ['examples/ipe-section.toml', 375], ['examples/stepped-cantilever.toml', 360],
  ];
  for (const [example, width] of rows) {
    const text = readFileSync(join(root, example), 'utf8');
    const page = await context.newPage();
    await page.setViewportSize({ width, height: 740 });
    await page.goto(pageUrl + '#beam=' + encodeURIComponent(text));
    await page.waitForSelector('body[data-ready="true"]');
    const why = `${example} at ${width} px`;
    const fit = await page.evaluate(() => {
      const drawing = document.querySelector('#drawing svg').getBoundingClientRect();
      // What sticks out past the right edge, scrolling boxes' insides apart.
      const over = [...document.querySelectorAll('body *')].filter((element) => {
        for (let up = element.parentElement; up; up = up.parentElement) {
          if (getComputedStyle(up).overflowX !== 'visible') return false;
        }
        return element.getBoundingClientRect().right > innerWidth + 0.5;
      }).map((element) => element.id || element.getAttribute('class') || element.tagName);
      const fields = [...document.querySelectorAll('.field input')]
        .map((input) => Math.round(input.getBoundingClientRect().width));
      return {
        scrollWidth: document.documentElement.scrollWidth, innerWidth, over,
        fieldWidths: [...new Set(fields)],
        drawingWidth: drawing.width, drawingBox: document.querySelector('#drawing').clientWidth,
      };
    });
    assert.deepEqual(fit.over, [], `${why}: nothing past the screen's edge`);
    assert.ok(fit.scrollWidth <= fit.innerWidth, `${why}: page ${fit.scrollWidth} px wide`);
    assert.equal(fit.fieldWidths.length, 1, `${why}: the fields line up: ${fit.fieldWidths}`);
    assert.ok(Math.abs(fit.drawingWidth - fit.drawingBox) < 1,
      `${why}: the drawing ${fit.drawingWidth} px in its box of ${fit.drawingBox} px`);
    await page.close();
  }
});

test('the keyboard alone reaches every control, and a removal keeps the focus in its list',
  async () => {
    const page = await openPage();
    const gerber = readFileSync(join(root, 'examples/gerber.toml'), 'utf8');
    await page.fill('#text', gerber + '\n[[segment]]\nfrom = 0\nto = 6\nI = "16000 cm4"\n');
    await page.focus('#text');
    await page.evaluate(() => document.activeElement.blur());
    // Tab from the top of the page until the focus comes round again, each
    // control it lands on marked.
    for (let i = 0; i < 200; ++i) {
      await page.keyboard.press('Tab');
      const fresh = await page.evaluate(() => {
        const at = document.activeElement;
        if (at.dataset.reached) return false;
        at.dataset.reached = 'true';
        return true;
      });
      if (!fresh) break;
    }
    const missed = await page.$$eval('button:not([data-reached]), input:not([data-reached]), ' +
      'select:not([data-reached]), textarea:not([data-reached])',
    (all) => all.map((control) => control.id || control.outerHTML));
    assert.deepEqual(missed, [], 'every control is reached');
    const rows = [
      {
        why: 'the middle support removed with Space: the focus on the one that takes its place',
        focus: '#f-support-1 .remove', key: 'Space', count: ['#support-list .item', 2],
        focused: 'f-support-1-remove',
      },
      {
        why: 'the last support removed with Enter: the focus on the one above it',
        focus: '#f-support-1 .remove', key: 'Enter', count: ['#support-list .item', 1],
        focused: 'f-support-0-remove',
      },
      {
        why: 'the only hinge removed: the focus on the button that adds one',
        focus: '#f-hinge-0 .remove', key: 'Enter', count: ['#hinge-list .item', 0],
        focused: 'add-hinge',
      },
      {
        why: 'a hinge added with Enter, the focus kept on the button',
        focus: '#add-hinge', key: 'Enter', count: ['#hinge-list .item', 1], focused: 'add-hinge',
      },
      {
        why: 'the only segment removed with Space: the focus on the button that adds one',
        focus: '#f-segment-0 .remove', key: 'Space', count: ['#segment-list .item', 0],
        focused: 'add-segment',
      },
    ];
    for (const row of rows) {
      await page.focus(row.focus);
      await page.keyboard.press(row.key);
      assert.equal(await page.locator(row.count[0]).count(), row.count[1], row.why);
      assert.equal(await page.evaluate(() => document.activeElement.id), row.focused, row.why);
    }
    // A field typed into and a kind chosen with the keys alone.
    await page.focus('#f-hinge-0-x');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('9');
    await page.keyboard.press('Tab');
    assert.match(await page.inputValue('#text'), /^\[\[hinge\]\]\nx = 9$/m);
    await page.focus('#f-load-1-kind');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.inputValue('#f-load-1-kind'), 'moment');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'f-load-1-kind');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

test('the page prints the worked solution with its results', async () => {
  const text = readFileSync(join(root, 'examples/two-span.toml'), 'utf8');
  const page = await openPage('#beam=' + encodeURIComponent(text));
  await page.click('#language');
  const pdf = join(scratch, 'page.pdf');
  await page.pdf({ path: pdf, format: 'A4' });
  const printed = execFileSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8' });
  assert.match(printed, /Load case 1/);
  const [json] = JSON.parse(commandLine(await page.inputValue('#text')).out);
  const reaction = json.reactions[0].force_kN.toPrecision(4);
  assert.ok(printed.includes(String(Number(reaction))), `the print holds R = ${reaction}`);
  assert.doesNotMatch(printed, /Save beam/, 'the buttons are not printed');
  await page.click('#language');
  await page.close();
});

test('the time one change takes, for a beam of ten loads', async () => {
  const page = await openPage();
  let text = 'length = 10\nE = 200\nI = 8e-5\nx_b = 5\n\n[[support]]\nx = 0\nkind = "pin"\n\n' +
    '[[support]]\nx = 10\nkind = "roller"\n';
  for (let i = 0; i < 10; ++i) {
    text += `\n[[load]]\nkind = "${['point', 'moment', 'distributed'][i % 3]}"\n`;
    text += i % 3 === 2 ? `from = ${i * 0.5}\nto = ${i * 0.5 + 3}\nw = 2\n`
      : `x = ${i + 0.5}\n${i % 3 === 0 ? 'P' : 'M'} = ${i + 1}\n`;
  }
  await page.fill('#text', text);
  assert.equal(await page.textContent('#messages'), '');
  const times = [];
  for (let i = 0; i < 10; ++i) {
    await page.fill('#f-E', String(200 + i));
    times.push(Number(await page.getAttribute('body', 'data-update-ms')));
  }
  times.sort((a, b) => a - b);
  console.log(`one change, ten loads: median ${times[5].toFixed(1)} ms, ` +
    `slowest ${times[9].toFixed(1)} ms`);
  await page.close();
});

test('the page runs under a policy that makes no script from a string', async () => {
  const page = await openPage();
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  const scripts = /script-src ([^;]*)/.exec(policy)[1].split(' ');
  assert.ok(scripts.includes("'wasm-unsafe-eval'"), `the module compiles: ${policy}`);
  assert.ok(!scripts.includes("'unsafe-eval'"), `no eval: ${policy}`);
  assert.match(await page.innerHTML('#drawing'), /<svg/, 'and the page draws under it');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('no request left the page', () => {
  assert.deepEqual(leftThePage, []);
});
