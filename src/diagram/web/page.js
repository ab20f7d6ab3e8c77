// The page's behaviour: the beam file's text is the one truth, the form a
// second face of it; every change draws the beam again through the module
// (Module.draw), keeps the last good drawing when the beam is bad, and keeps
// the text in the address and in the browser's storage.
(function () {
  'use strict';

  const words = {
    tr: {
      languageName: 'Türkçe', other: 'English', open: 'Aç', saveBeam: 'Kirişi kaydet',
      saveSvg: 'SVG kaydet', saveJson: 'JSON kaydet', print: 'Yazdır', beam: 'Kiriş',
      beamData: 'Kiriş verileri', supports: 'Mesnetler', loads: 'Yükler',
      addSupport: 'Mesnet ekle', addPoint: 'Tekil yük ekle', addMoment: 'Moment ekle',
      addDistributed: 'Yayılı yük ekle', beamFile: 'Kiriş dosyası (TOML)', results: 'Sonuçlar',
      stale: 'Girdide hata var: son doğru çizim gösteriliyor.', worked: 'Adım adım çözüm',
      title: 'Başlık', length: 'Kiriş boyu', E: 'E', I: 'I', x_b: 'x_b', x: 'x', kind: 'Tür',
      P: 'P', M: 'M', from: 'Başlangıç', to: 'Bitiş', w: 'w', remove: 'Kaldır',
      pin: 'Sabit mafsal', roller: 'Kayıcı mafsal', fixed: 'Ankastre', spring: 'Yay',
      k: 'k', k_rotation: 'Dönme yayı', settlement: 'Çökme', hinges: 'Mafsallar',
      hinge: 'Mafsal', addHinge: 'Mafsal ekle', hingeDeflection: 'Mafsalda sehim',
      hingeSlopeLeft: 'Mafsalın solunda dönme', hingeSlopeRight: 'Mafsalın sağında dönme',
      segments: 'Kesit parçaları', segment: 'Kesit parçası', addSegment: 'Kesit parçası ekle',
      point: 'Tekil yük', moment: 'Moment', distributed: 'Yayılı yük',
      support: 'Mesnet', load: 'Yük', quantity: 'Büyüklük', position: 'x (m)', value: 'Değer',
      unit: 'Birim', reaction: 'Tepki', reactionMoment: 'Tepki momenti',
      slopeLeft: 'Sol uçta dönme', slopeRight: 'Sağ uçta dönme', deflectionAtXb: 'y(x_b)',
      maxDeflection: 'En büyük sehim', maxMoment: 'En büyük moment',
      minMoment: 'En küçük moment', maxShear: 'En büyük kesme kuvveti', line: 'satır',
      wHint: 'iki değer: a, b',
      sectionData: 'Kesit ve sınırlar', stiffness: 'I kaynağı', byValue: 'I değeri',
      bySection: 'Kesit', shape: 'Biçim', rectangle: 'Dikdörtgen', circle: 'Daire', tube: 'Boru',
      box: 'Kutu', T: 'T', profile: 'Hadde profili', profileName: 'Profil', b: 'b', h: 'h',
      d: 'd', t: 't', tw: 'tw', tf: 'tf', r: 'r', material: 'Malzeme', limits: 'Sınırlar',
      deflection: 'Sehim sınırı', stress: 'σ sınırı', shear_stress: 'τ sınırı',
      materialHint: 'S235, S275, S355, C20 … C50', deflectionHint: 'L/300 ya da 20 mm',
      A: 'Kesit alanı A', sectionI: 'Kesitin I değeri', centroid: 'Ağırlık merkezi yüksekliği',
      W_top: 'W (üst lif)', W_bottom: 'W (alt lif)', S: 'Statik moment S',
      width: 'Ağırlık ekseninde genişlik', maxStress: 'En büyük σ', maxShearStress: 'En büyük τ',
      top: 'üst lif', bottom: 'alt lif', checks: 'Sınır denetimleri', check: 'Denetim',
      allowed: 'Sınır', ratio: 'Oran', verdict: 'Sonuç', holds: 'sağlanıyor',
      fails: 'sağlanmıyor', bending_stress: 'Eğilme gerilmesi', shearStressCheck: 'Kayma gerilmesi',
      deflectionCheck: 'Sehim', eFromMaterial: 'malzemeden', alsoIn: 'ya da birimiyle',
    },
    en: {
      languageName: 'English', other: 'Türkçe', open: 'Open', saveBeam: 'Save beam',
      saveSvg: 'Save SVG', saveJson: 'Save JSON', print: 'Print', beam: 'Beam',
      beamData: 'The beam', supports: 'Supports', loads: 'Loads',
      addSupport: 'Add a support', addPoint: 'Add a point load', addMoment: 'Add a moment',
      addDistributed: 'Add a distributed load', beamFile: 'Beam file (TOML)',
      results: 'Results', stale: 'The input has a fault: the last good drawing is shown.',
      worked: 'Worked solution', title: 'Title', length: 'Length', E: 'E', I: 'I', x_b: 'x_b',
      x: 'x', kind: 'Kind', P: 'P', M: 'M', from: 'From', to: 'To', w: 'w', remove: 'Remove',
      pin: 'Pin', roller: 'Roller', fixed: 'Fixed', spring: 'Spring', k: 'k',
      k_rotation: 'Rotational spring', settlement: 'Settlement', hinges: 'Hinges',
      hinge: 'Hinge', addHinge: 'Add a hinge', hingeDeflection: 'Deflection at the hinge',
      hingeSlopeLeft: 'Slope left of the hinge', hingeSlopeRight: 'Slope right of the hinge',
      segments: 'Segments', segment: 'Segment', addSegment: 'Add a segment',
      point: 'Point load', moment: 'Moment',
      distributed: 'Distributed load', support: 'Support', load: 'Load',
      quantity: 'Quantity', position: 'x (m)', value: 'Value', unit: 'Unit',
      reaction: 'Reaction', reactionMoment: 'Reaction moment', slopeLeft: 'Slope, left end',
      slopeRight: 'Slope, right end', deflectionAtXb: 'y(x_b)',
      maxDeflection: 'Largest deflection', maxMoment: 'Largest moment',
      minMoment: 'Smallest moment', maxShear: 'Largest shear force', line: 'line',
      wHint: 'two values: a, b',
      sectionData: 'Section and limits', stiffness: 'I from', byValue: 'A value of I',
      bySection: 'A section', shape: 'Shape', rectangle: 'Rectangle', circle: 'Circle',
      tube: 'Tube', box: 'Box', T: 'T', profile: 'Rolled profile', profileName: 'Profile',
      b: 'b', h: 'h', d: 'd', t: 't', tw: 'tw', tf: 'tf', r: 'r', material: 'Material',
      limits: 'Limits', deflection: 'Deflection limit', stress: 'σ limit',
      shear_stress: 'τ limit', materialHint: 'S235, S275, S355, C20 … C50',
      deflectionHint: 'L/300 or 20 mm', A: 'Area A', sectionI: 'The section\'s I',
      centroid: 'Height of the centroid', W_top: 'W (top fibre)', W_bottom: 'W (bottom fibre)',
      S: 'First moment S', width: 'Width at the centroid', maxStress: 'Largest σ',
      maxShearStress: 'Largest τ', top: 'top fibre', bottom: 'bottom fibre',
      checks: 'Checks against the limits', check: 'Check', allowed: 'Limit', ratio: 'Ratio',
      verdict: 'Verdict', holds: 'holds', fails: 'does not hold',
      bending_stress: 'Bending stress', shearStressCheck: 'Shear stress',
      deflectionCheck: 'Deflection', eFromMaterial: 'from the material',
      alsoIn: 'or with its unit',
    },
  };

  const units = {
    length: 'm', E: 'GPa', I: 'm⁴', x_b: 'm', x: 'm', P: 'kN', M: 'kN·m', from: 'm', to: 'm',
    w: 'kN/m', title: '', b: 'm', h: 'm', d: 'm', t: 'm', tw: 'm', tf: 'm', r: 'm',
    stress: 'MPa', shear_stress: 'MPa', k: 'kN/m', k_rotation: 'kN·m/rad', settlement: 'm',
  };
  // The units a value may carry instead, as the beam file reads them ("480 cm",
  // "21000 kN/cm²"); a bare number is in the unit shown.
  const lengths = 'cm, mm';
  const stresses = 'N/mm², kN/cm², kgf/cm²';
  const otherUnits = {
    length: lengths, E: 'MPa, ' + stresses, I: 'cm⁴, mm⁴', x_b: lengths, x: lengths,
    P: 'N, t, tf', M: 'N·m, t·m, tf·m', from: lengths, to: lengths,
    w: 'N/m, N/mm, t/m, tf/m', b: lengths, h: lengths, d: lengths, t: lengths, tw: lengths,
    tf: lengths, r: lengths, stress: stresses, shear_stress: stresses, deflection: lengths,
    k: 'N/mm, kN/cm, N/m, kN/mm', k_rotation: 'kNm/rad, Nm/rad, kNm/mrad', settlement: lengths,
  };
  const beamKeys = ['title', 'length', 'E', 'I', 'x_b'];
  const supportKinds = ['pin', 'roller', 'fixed', 'spring'];
  // The keys each kind of support takes beyond x and its kind; the others are
  // not shown for it.
  const supportKeys = {
    pin: ['k_rotation', 'settlement'], roller: ['k_rotation', 'settlement'],
    fixed: ['settlement'], spring: ['k', 'k_rotation'],
  };
  const supportOptions = ['k', 'k_rotation', 'settlement'];
  const loadKinds = ['point', 'moment', 'distributed'];
  const loadKeys = { point: ['x', 'P'], moment: ['x', 'M'], distributed: ['from', 'to', 'w'] };
  // A stretch of the beam with an E or an I, or both, of its own.
  const segmentKeys = ['from', 'to', 'E', 'I'];
  // The shapes the form offers, each with its dimensions; any other shape is
  // a rolled profile's name.
  const shapeKeys = {
    rectangle: ['b', 'h'], circle: ['d'], tube: ['d', 't'], box: ['h', 'b', 't'],
    I: ['h', 'b', 'tw', 'tf', 'r'], T: ['h', 'b', 'tw', 'tf'],
  };
  const shapeKinds = [...Object.keys(shapeKeys), 'profile'];
  const limitKeys = ['deflection', 'stress', 'shear_stress'];
  const hints = { w: 'wHint', material: 'materialHint', deflection: 'deflectionHint' };

  const example = [
    'title  = "Two-span beam"', 'length = 8', 'E      = 11', 'I      = 1.2e-4', 'x_b    = 2', '',
    '[[support]]', 'x    = 0', 'kind = "pin"', '', '[[support]]', 'x    = 4', 'kind = "roller"', '',
    '[[support]]', 'x    = 8', 'kind = "roller"', '', '[[load]]', 'kind = "distributed"',
    'from = 0', 'to   = 8', 'w    = 2.5', '', '[[load]]', 'kind = "distributed"', 'from = 5',
    'to   = 7', 'w    = [0, 6]', '',
  ].join('\n');

  const $ = (id) => document.getElementById(id);
  const state = {
    lang: 'tr', text: '', beam: null, lineOf: {}, topEnd: 0, firstTable: 0, lastGood: null,
    lastMs: 0,
  };

  // --- The beam file's text, as far as the form shows it ---------------------

  // Calls `visit` with each character outside a string and its index, until
  // it returns false.
  function eachOutsideStrings(text, visit) {
    let quote = null;
    for (let i = 0; i < text.length; ++i) {
      const c = text[i];
      if (quote) {
        if (c === '\\' && quote === '"') ++i;
        else if (c === quote) quote = null;
      } else if (c === '"' || c === "'") {
        quote = c;
      } else if (visit(c, i) === false) {
        return;
      }
    }
  }

  function withoutComment(line) {
    let end = line.length;
    eachOutsideStrings(line, (c, i) => {
      if (c !== '#') return true;
      end = i;
      return false;
    });
    return line.slice(0, end);
  }

  function splitElements(inner) {
    const parts = [];
    let start = 0;
    eachOutsideStrings(inner, (c, i) => {
      if (c === ',') {
        parts.push(inner.slice(start, i));
        start = i + 1;
      }
      return true;
    });
    parts.push(inner.slice(start));
    return parts.map((p) => p.trim()).filter((p) => p !== '');
  }

  function fieldText(raw) {
    const value = raw.trim();
    if (value.startsWith('[') && value.endsWith(']')) {
      return splitElements(value.slice(1, -1)).map(fieldText).join(', ');
    }
    if (value.startsWith('"')) {
      try {
        return JSON.parse(value);
      } catch (e) {
        return value.slice(1, value.endsWith('"') ? -1 : undefined);
      }
    }
    if (value.startsWith("'")) return value.slice(1, value.endsWith("'") ? -1 : undefined);
    return value;
  }

  // The beam, the line each of its keys and tables stands on, the last line
  // of a key above every table (topEnd) and the first table's header.
  function readText(text) {
    const beam = {
      top: {}, section: null, limits: null, support: [], load: [], hinge: [], segment: [],
    };
    const lineOf = {};
    let topEnd = 0;
    let firstTable = 0;
    let table = beam.top;
    let path = '';
    text.split('\n').forEach((whole, index) => {
      const line = withoutComment(whole).trim();
      const number = index + 1;
      if (line === '') return;
      if (line.startsWith('[') && !firstTable) firstTable = number;
      const header = /^\[\[\s*(support|load|hinge|segment)\s*\]\]$/.exec(line);
      if (header) {
        const list = beam[header[1]];
        table = {};
        list.push(table);
        path = header[1] + '.' + (list.length - 1);
        lineOf[path] = number;
        return;
      }
      const single = /^\[\s*(section|limits)\s*\]$/.exec(line);
      if (single) {
        table = {};
        beam[single[1]] = table;
        path = single[1];
        lineOf[path] = number;
        return;
      }
      if (line.startsWith('[')) {
        table = {};
        path = 'other';
        return;
      }
      const pair = /^([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.*)$/.exec(line);
      if (pair) {
        table[pair[1]] = fieldText(pair[2]);
        lineOf[(path ? path + '.' : '') + pair[1]] = number;
        if (path === '') topEnd = number;
      }
    });
    return { beam, lineOf, topEnd, firstTable };
  }

  function tomlValue(text) {
    const value = String(text).trim();
    if (/^[+-]?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?$/.test(value)) return value;
    return JSON.stringify(value);
  }

  // A key's value as the beam file writes it: a title or a kind always as a
  // string, two values of w as an array.
  function valueText(key, value) {
    if (['title', 'kind', 'shape', 'material'].includes(key)) return JSON.stringify(String(value));
    const parts = key === 'w' ? splitElements(String(value)) : [value];
    return parts.length > 1 ? '[' + parts.map(tomlValue).join(', ') + ']' : tomlValue(value);
  }

  const present = (value) => value !== undefined && String(value).trim() !== '';

  // One table's lines as the form holds it, its header first: a support, a
  // hinge, a segment, a load or the section.
  function tableLines(list, item) {
    const lines = [];
    const add = (key, value) => {
      if (present(value)) lines.push(key + ' = ' + valueText(key, value));
    };
    if (list === 'support') {
      const kind = item.kind || 'pin';
      lines.push('[[support]]');
      add('x', item.x);
      add('kind', kind);
      for (const key of supportKeys[kind] || []) add(key, item[key]);
    } else if (list === 'hinge') {
      lines.push('[[hinge]]');
      add('x', item.x);
    } else if (list === 'segment') {
      lines.push('[[segment]]');
      for (const key of segmentKeys) add(key, item[key]);
    } else if (list === 'load') {
      const kind = item.kind || 'point';
      lines.push('[[load]]');
      add('kind', kind);
      for (const key of loadKeys[kind] || []) add(key, item[key]);
    } else {
      lines.push('[section]');
      const keys = ['shape', ...(shapeKeys[item.shape] || []), 'material'];
      for (const key of keys) add(key, item[key]);
    }
    return lines;
  }

  // Every edit from the form changes only the lines it concerns, so that the
  // rest of the text, its comments and spacing, stays as typed.

  // The first and last line of the table at `path`: its header to its last
  // key. Comments and blank lines below that key are left to what follows.
  function tableSpan(path) {
    const first = state.lineOf[path];
    let last = first;
    for (const key of Object.keys(state.lineOf)) {
      if (key.startsWith(path + '.')) last = Math.max(last, state.lineOf[key]);
    }
    return { first, last };
  }

  // `text` with its lines first to last (counted from 1) replaced by `by`;
  // of two blank lines that a removal brings together, one goes too.
  function splicedText(text, first, last, by) {
    const lines = text.split('\n');
    lines.splice(first - 1, last - first + 1, ...by);
    const above = first - 2;
    if (by.length === 0 && above >= 0 && lines[above].trim() === '' &&
      (lines[above + 1] || '').trim() === '') {
      lines.splice(above, 1);
    }
    return lines.join('\n');
  }

  // `text` with a table added at its end, a blank line before it.
  function appendedText(text, table) {
    let head = text === '' || text.endsWith('\n') ? text : text + '\n';
    if (head.trim() !== '' && !head.endsWith('\n\n')) head += '\n';
    return head + table.join('\n') + '\n';
  }

  // `text` with the table at `path` written anew from `lines` below its
  // header, which stays as typed.
  function rewrittenTable(text, path, lines) {
    const { first, last } = tableSpan(path);
    return splicedText(text, first + 1, last, lines.slice(1));
  }

  // `text` with a key's line added after the last line of its table, or of
  // the keys above every table; a [limits] table not there yet is added.
  function insertedLine(text, table, line) {
    if (table === '') {
      if (state.topEnd) return splicedText(text, state.topEnd + 1, state.topEnd, [line]);
      const before = state.firstTable;
      if (before) return splicedText(text, before, before - 1, [line, '']);
      return (text === '' || text.endsWith('\n') ? text : text + '\n') + line + '\n';
    }
    if (!state.lineOf[table]) return appendedText(text, ['[' + table + ']', line]);
    const { last } = tableSpan(table);
    return splicedText(text, last + 1, last, [line]);
  }

  // One value changed on the line that holds it, the rest of the line (its
  // comment, its spacing) as it was.
  function patchedText(text, number, key, value) {
    const lines = text.split('\n');
    const whole = lines[number - 1];
    const body = withoutComment(whole);
    const equals = body.indexOf('=');
    const comment = whole.slice(body.length);
    const gap = comment ? (/\s*$/.exec(body)[0] || ' ') : '';
    lines[number - 1] = body.slice(0, equals + 1) + ' ' + valueText(key, value) + gap + comment;
    return lines.join('\n');
  }

  // --- The form -----------------------------------------------------------

  const w = (key) => words[state.lang][key];

  function fieldId(path) {
    return 'f-' + path.replace(/\./g, '-');
  }

  function field(path, key, value, onChange, choices) {
    const row = document.createElement('div');
    row.className = 'field';
    const label = document.createElement('label');
    const id = fieldId(path);
    label.htmlFor = id;
    label.textContent = w(key);
    let input;
    if (choices) {
      input = document.createElement('select');
      for (const choice of choices) {
        const option = document.createElement('option');
        option.value = choice;
        option.textContent = w(choice);
        input.append(option);
      }
      input.value = value || choices[0];
      input.addEventListener('change', () => onChange(input.value));
    } else {
      input = document.createElement('input');
      input.type = 'text';
      input.value = value === undefined ? '' : value;
      if (hints[key]) input.placeholder = w(hints[key]);
      input.addEventListener('input', () => onChange(input.value));
    }
    input.id = id;
    input.dataset.path = path;
    const unit = document.createElement('span');
    unit.className = 'unit';
    unit.textContent = units[key] || '';
    if (otherUnits[key]) input.title = unit.title = w('alsoIn') + ': ' + otherUnits[key];
    const message = document.createElement('div');
    message.className = 'message';
    message.id = id + '-message';
    input.setAttribute('aria-describedby', message.id);
    row.append(label, input, unit, message);
    return row;
  }

  const addButtons = {
    support: 'add-support', hinge: 'add-hinge', segment: 'add-segment', load: 'add-point',
  };

  // A removed item's button hands the focus on to the button that takes its
  // place, else to the one above, else to its list's first add button, so
  // that the keyboard does not fall back to the top of the page.
  function removeButton(list, index) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'remove';
    button.id = fieldId(list + '.' + index) + '-remove';
    button.textContent = w('remove');
    button.addEventListener('click', () => {
      const { first, last } = tableSpan(list + '.' + index);
      const above = index > 0 ? fieldId(list + '.' + (index - 1)) + '-remove' : addButtons[list];
      reshaped(splicedText(state.text, first, last, []), above);
    });
    return button;
  }

  function item(list, index, title) {
    const box = document.createElement('div');
    box.className = 'item';
    box.id = fieldId(list + '.' + index);
    const heading = document.createElement('strong');
    heading.textContent = title;
    const message = document.createElement('div');
    message.className = 'message';
    message.id = box.id + '-message';
    box.append(removeButton(list, index), heading, message);
    return box;
  }

  function buildForm() {
    const beam = state.beam;
    const top = $('beam-fields');
    top.replaceChildren(top.querySelector('legend'));
    for (const key of beamKeys) {
      if (key === 'I' && beam.section) continue;
      top.append(field(key, key, beam.top[key], (v) => { beam.top[key] = v; changed(key, key, v); }));
    }
    buildSection();
    const supports = $('support-list');
    supports.replaceChildren();
    beam.support.forEach((support, i) => {
      const path = 'support.' + i;
      const box = item('support', i, w('support') + ' ' + (i + 1));
      box.append(
        field(path + '.x', 'x', support.x, (v) => { support.x = v; changed(path + '.x', 'x', v); }),
        field(path + '.kind', 'kind', support.kind,
          (v) => reshaped(rekindedSupport(path, v)), supportKinds));
      for (const key of supportKeys[support.kind || 'pin'] || []) {
        box.append(field(path + '.' + key, key, support[key],
          (v) => { support[key] = v; changed(path + '.' + key, key, v); }));
      }
      supports.append(box);
    });
    const hinges = $('hinge-list');
    hinges.replaceChildren();
    beam.hinge.forEach((hinge, i) => {
      const path = 'hinge.' + i + '.x';
      const box = item('hinge', i, w('hinge') + ' ' + (i + 1));
      box.append(field(path, 'x', hinge.x, (v) => { hinge.x = v; changed(path, 'x', v); }));
      hinges.append(box);
    });
    const segments = $('segment-list');
    segments.replaceChildren();
    beam.segment.forEach((segment, i) => {
      const path = 'segment.' + i;
      const box = item('segment', i, w('segment') + ' ' + (i + 1));
      for (const key of segmentKeys) {
        box.append(field(path + '.' + key, key, segment[key],
          (v) => { segment[key] = v; changed(path + '.' + key, key, v); }));
      }
      segments.append(box);
    });
    const loads = $('load-list');
    loads.replaceChildren();
    beam.load.forEach((load, i) => {
      const box = item('load', i, w('load') + ' ' + (i + 1));
      box.append(field('load.' + i + '.kind', 'kind', load.kind,
        (v) => {
          load.kind = v;
          reshaped(rewrittenTable(state.text, 'load.' + i, tableLines('load', load)));
        }, loadKinds));
      for (const key of loadKeys[load.kind] || []) {
        box.append(field('load.' + i + '.' + key, key, load[key],
          (v) => { load[key] = v; changed('load.' + i + '.' + key, key, v); }));
      }
      loads.append(box);
    });
  }

  // The text with the support at `path` of another kind: its kind's line
  // changed (added below its last key where it has none) and the lines of the
  // keys the new kind does not take removed, every other line as typed.
  function rekindedSupport(path, kind) {
    const kindLine = state.lineOf[path + '.kind'];
    let text = kindLine ? patchedText(state.text, kindLine, 'kind', kind)
      : insertedLine(state.text, path, 'kind = ' + valueText('kind', kind));
    // Below every key, an added kind leaves their lines where they were read;
    // the lowest goes first, so that those above keep their numbers.
    const gone = supportOptions.filter((key) => !supportKeys[kind].includes(key))
      .map((key) => state.lineOf[path + '.' + key]).filter(Boolean).sort((a, b) => b - a);
    for (const line of gone) text = splicedText(text, line, line, []);
    return text;
  }

  function sectionField(table, key, wordKey) {
    const path = table + '.' + key;
    return field(path, wordKey || key, state.beam[table] && state.beam[table][key], (v) => {
      state.beam[table] = state.beam[table] || {};
      state.beam[table][key] = v;
      changed(path, key, v);
      if (key === 'material') showWhereEComesFrom();
    });
  }

  // A material gives the beam its E: the empty E field says so.
  function showWhereEComesFrom() {
    const section = state.beam.section;
    $('f-E').placeholder = section && present(section.material) ? w('eFromMaterial') : '';
  }

  // I given as a value, or a section (a shape with its dimensions, or a rolled
  // profile's name) with its material and the limits it is held to.
  function buildSection() {
    const beam = state.beam;
    const fields = $('section-fields');
    fields.replaceChildren(fields.querySelector('legend'));
    fields.append(field('stiffness', 'stiffness', beam.section ? 'bySection' : 'byValue', (v) => {
      if (v === 'bySection') {
        const line = state.lineOf.I;
        const text = line ? splicedText(state.text, line, line, []) : state.text;
        reshaped(appendedText(text, tableLines('section', { shape: 'rectangle' })));
        return;
      }
      // The limits go with the section they hold; the later table first, so
      // that the other stays on the lines it was read from.
      const spans = ['section', 'limits'].filter((table) => state.lineOf[table]).map(tableSpan)
        .sort((a, b) => b.first - a.first);
      reshaped(spans.reduce((text, span) => splicedText(text, span.first, span.last, []),
        state.text));
    }, ['byValue', 'bySection']));
    if (!beam.section) return;
    const section = beam.section;
    const kind = shapeKeys[section.shape] ? section.shape : 'profile';
    const box = document.createElement('div');
    box.className = 'item';
    box.id = fieldId('section');
    const message = document.createElement('div');
    message.className = 'message';
    message.id = box.id + '-message';
    box.append(message, field('section.kind', 'shape', kind, (v) => {
      section.shape = v === 'profile' ? 'IPE 300' : v;
      reshaped(rewrittenTable(state.text, 'section', tableLines('section', section)));
    }, shapeKinds));
    if (kind === 'profile') box.append(sectionField('section', 'shape', 'profileName'));
    for (const key of shapeKeys[kind] || []) box.append(sectionField('section', key));
    box.append(sectionField('section', 'material'));
    const limits = document.createElement('div');
    limits.className = 'item';
    limits.id = fieldId('limits');
    const heading = document.createElement('strong');
    heading.textContent = w('limits');
    const limitsMessage = document.createElement('div');
    limitsMessage.className = 'message';
    limitsMessage.id = limits.id + '-message';
    limits.append(heading, limitsMessage, ...limitKeys.map((key) => sectionField('limits', key)));
    fields.append(box, limits);
    showWhereEComesFrom();
  }

  // A value typed in the form: its line changed, removed when emptied, or
  // added to its table.
  function changed(path, key, value) {
    const line = state.lineOf[path];
    let text;
    if (line) {
      text = present(value) ? patchedText(state.text, line, key, value)
        : splicedText(state.text, line, line, []);
    } else if (present(value)) {
      const table = path.includes('.') ? path.slice(0, path.lastIndexOf('.')) : '';
      text = insertedLine(state.text, table, key + ' = ' + valueText(key, value));
    } else {
      return;
    }
    setText(text, { rebuildForm: false });
  }

  // An edit that changes the form's shape (an item added or removed, a
  // load's kind, the section) builds the form again, focus kept on the same
  // control where it still exists, else on `instead`.
  function reshaped(text, instead) {
    const focused = document.activeElement && document.activeElement.id;
    setText(text, { rebuildForm: true });
    const next = focused && $(focused) ? $(focused) : instead && $(instead);
    if (next) next.focus();
  }

  // --- Results ------------------------------------------------------------

  const superscripts = '⁰¹²³⁴⁵⁶⁷⁸⁹';

  // Four significant digits, as the documents show a result.
  function shown(value) {
    if (value === 0) return '0';
    const magnitude = Math.abs(value);
    let text;
    if (magnitude >= 1e-3 && magnitude < 1e6) {
      text = String(Number(value.toPrecision(4)));
    } else {
      const parts = value.toExponential(3).split('e');
      text = String(Number(parts[0])) + '×10' + String(Number(parts[1])).replace('-', '⁻')
        .replace(/[0-9]/g, (d) => superscripts[Number(d)]);
    }
    return text.replace('-', '−');
  }

  function valuesTable(result) {
    const rows = [];
    const row = (name, x, value, unit) => rows.push({ name, x, value, unit });
    // The supports by the letters the drawing and the worked solution give them.
    result.reactions.forEach((reaction, k) => {
      const letter = k < 26 ? String.fromCharCode(65 + k) : 'S' + String(k + 1);
      const kind = ' (' + w(reaction.kind) + ')';
      row(w('reaction') + ' R_' + letter + kind, reaction.x, reaction.force_kN, 'kN');
      if (reaction.moment_kNm !== undefined) {
        row(w('reactionMoment') + ' M_' + letter + kind, reaction.x, reaction.moment_kNm, 'kN·m');
      }
    });
    row(w('slopeLeft'), null, result.slope_left_mrad, 'mrad');
    row(w('slopeRight'), null, result.slope_right_mrad, 'mrad');
    if (result.deflection_at_x_b_mm !== undefined) {
      row(w('deflectionAtXb'), result.x_b, result.deflection_at_x_b_mm, 'mm');
    }
    // Each hinge by its number, as the drawing and the worked solution count them.
    (result.hinges || []).forEach((hinge, k) => {
      const name = ' ' + (k + 1);
      row(w('hingeDeflection') + name, hinge.x, hinge.y_mm, 'mm');
      row(w('hingeSlopeLeft') + name, hinge.x, hinge.slope_left_mrad, 'mrad');
      row(w('hingeSlopeRight') + name, hinge.x, hinge.slope_right_mrad, 'mrad');
    });
    row(w('maxDeflection'), result.max_deflection.x, result.max_deflection.mm, 'mm');
    row(w('maxMoment'), result.max_moment.x, result.max_moment.kNm, 'kN·m');
    row(w('minMoment'), result.min_moment.x, result.min_moment.kNm, 'kN·m');
    row(w('maxShear'), result.max_shear.x, result.max_shear.kN, 'kN');
    if (result.section) {
      const section = result.section;
      row(w('A'), null, section.A_cm2, 'cm²');
      row(w('sectionI'), null, section.I_cm4, 'cm⁴');
      row(w('centroid'), null, section.centroid_mm, 'mm');
      row(w('W_top'), null, section.W_top_cm3, 'cm³');
      row(w('W_bottom'), null, section.W_bottom_cm3, 'cm³');
      row(w('S'), null, section.S_cm3, 'cm³');
      row(w('width'), null, section.width_at_centroid_mm, 'mm');
      const sigma = result.max_bending_stress;
      row(w('maxStress') + ' (' + w(sigma.fibre) + ')', sigma.x, sigma.MPa, 'MPa');
      row(w('maxShearStress'), result.max_shear_stress.x, result.max_shear_stress.MPa, 'MPa');
    }
    const table = $('values');
    table.replaceChildren();
    const head = table.createTHead().insertRow();
    for (const key of ['quantity', 'position', 'value', 'unit']) {
      const th = document.createElement('th');
      th.textContent = w(key);
      head.append(th);
    }
    const body = table.createTBody();
    for (const entry of rows) {
      const tr = body.insertRow();
      tr.insertCell().textContent = entry.name;
      const position = tr.insertCell();
      position.className = 'number';
      position.textContent = entry.x === null ? '' : shown(entry.x);
      const cell = tr.insertCell();
      cell.className = 'number';
      cell.textContent = shown(entry.value);
      tr.insertCell().textContent = entry.unit;
    }
  }

  const checkWords = {
    bending_stress: 'bending_stress', shear_stress: 'shearStressCheck',
    deflection: 'deflectionCheck',
  };

  // Each check of the beam against its limits: the value, the limit, their
  // ratio and whether it holds.
  function checksTable(checks) {
    const table = $('checks');
    table.replaceChildren();
    table.hidden = !checks || checks.length === 0;
    if (table.hidden) return;
    const head = table.createTHead().insertRow();
    for (const key of ['check', 'position', 'value', 'allowed', 'unit', 'ratio', 'verdict']) {
      const th = document.createElement('th');
      th.textContent = w(key);
      head.append(th);
    }
    const body = table.createTBody();
    for (const check of checks) {
      const tr = body.insertRow();
      tr.insertCell().textContent = w(checkWords[check.what] || check.what);
      for (const value of [check.x, check.value, check.allowed]) {
        const cell = tr.insertCell();
        cell.className = 'number';
        cell.textContent = shown(value);
      }
      tr.insertCell().textContent = check.what === 'deflection' ? 'mm' : 'MPa';
      const ratio = tr.insertCell();
      ratio.className = 'number';
      ratio.textContent = shown(check.ratio);
      const verdict = tr.insertCell();
      verdict.className = check.holds ? 'holds' : 'fails';
      verdict.textContent = w(check.holds ? 'holds' : 'fails');
    }
  }

  function showResult(result) {
    $('drawing').innerHTML = result.svg.replace(/^<\?xml[^>]*>\s*/, '');
    const [json] = JSON.parse(result.json);
    valuesTable(json);
    checksTable(json.checks);
    $('worked').innerHTML = result.worked;
  }

  // The field of the key at `path`, or where the form shows no field for it
  // (a key its support's kind does not take) the table that holds it.
  function controlOf(path) {
    for (let at = path; at; at = at.slice(0, Math.max(at.lastIndexOf('.'), 0))) {
      if ($(fieldId(at))) return $(fieldId(at));
    }
    return null;
  }

  // Each message beside the field its line holds, and all of them under the
  // text, with their line.
  function showMessages(text) {
    for (const marked of document.querySelectorAll('[aria-invalid="true"]')) {
      marked.removeAttribute('aria-invalid');
    }
    for (const message of document.querySelectorAll('.message')) message.textContent = '';
    const list = $('messages');
    list.replaceChildren();
    const byLine = {};
    for (const path of Object.keys(state.lineOf)) byLine[state.lineOf[path]] = path;
    for (const message of text.split('\n').filter((m) => m !== '')) {
      const located = /^beam\.toml:(\d+)(?::\d+)?: (.*)$/.exec(message);
      const entry = document.createElement('li');
      if (located) {
        entry.textContent = w('line') + ' ' + located[1] + ': ' + located[2];
        const control = byLine[located[1]] && controlOf(byLine[located[1]]);
        if (control) {
          control.setAttribute('aria-invalid', 'true');
          const beside = $(control.id + '-message');
          beside.textContent += (beside.textContent ? '\n' : '') + located[2];
        }
      } else {
        entry.textContent = message.replace(/^beam\.toml: /, '');
      }
      list.append(entry);
    }
    $('text').setAttribute('aria-invalid', text.trim() === '' ? 'false' : 'true');
  }

  function draw() {
    const started = performance.now();
    let result;
    try {
      result = Module.draw(state.text, state.lang);
    } catch (error) {
      // The module failed (out of memory): said as a message, the page kept.
      result = { drawn: false, messages: String(error) + '\n' };
    }
    if (result.drawn) {
      showResult(result);
      state.lastGood = result;
    }
    $('stale').hidden = result.drawn || !state.lastGood;
    showMessages(result.messages);
    state.lastMs = performance.now() - started;
    document.body.dataset.updateMs = state.lastMs.toFixed(2);
  }

  // --- The one way in for a new text --------------------------------------

  function setText(text, how) {
    state.text = text;
    const read = readText(text);
    state.lineOf = read.lineOf;
    state.topEnd = read.topEnd;
    state.firstTable = read.firstTable;
    if (how.rebuildForm) {
      state.beam = read.beam;
      buildForm();
    }
    if (how.fromTextArea !== true) $('text').value = text;
    draw();
    try {
      localStorage.setItem('kiris-beam', text);
    } catch (e) {
      // A browser that keeps nothing for a file:// page still draws.
    }
    history.replaceState(null, '', '#beam=' + encodeURIComponent(text));
  }

  function applyWords() {
    document.documentElement.lang = state.lang;
    for (const element of document.querySelectorAll('[data-word]')) {
      element.textContent = w(element.dataset.word);
    }
    const button = $('language');
    button.textContent = w('other');
    button.lang = state.lang === 'tr' ? 'en' : 'tr';
  }

  function save(name, type, content) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([content], { type }));
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }

  function openFile(file) {
    if (file) file.text().then((text) => setText(text, { rebuildForm: true }));
  }

  function beamFromAddress() {
    const hash = location.hash;
    if (!hash.startsWith('#beam=')) return null;
    try {
      return decodeURIComponent(hash.slice('#beam='.length));
    } catch (e) {
      return null;
    }
  }

  function start() {
    let stored = null;
    try {
      stored = localStorage.getItem('kiris-beam');
      state.lang = localStorage.getItem('kiris-language') === 'en' ? 'en' : 'tr';
    } catch (e) {
      // Nothing kept: the example and Turkish.
    }
    applyWords();
    $('text').addEventListener('input', () => {
      setText($('text').value, { rebuildForm: true, fromTextArea: true });
    });
    $('language').addEventListener('click', () => {
      state.lang = state.lang === 'tr' ? 'en' : 'tr';
      try {
        localStorage.setItem('kiris-language', state.lang);
      } catch (e) {
        // The switch holds for this visit alone.
      }
      applyWords();
      buildForm();
      draw();
    });
    $('add-support').addEventListener('click', () => {
      reshaped(appendedText(state.text, tableLines('support', { x: '0', kind: 'pin' })));
    });
    $('add-hinge').addEventListener('click', () => {
      reshaped(appendedText(state.text, tableLines('hinge', { x: '0' })));
    });
    // A new segment spans the beam and gives no E or I until one is typed.
    $('add-segment').addEventListener('click', () => {
      const length = state.beam.top.length;
      const to = present(length) ? length : '0';
      reshaped(appendedText(state.text, tableLines('segment', { from: '0', to })));
    });
    for (const kind of loadKinds) {
      $('add-' + kind).addEventListener('click', () => {
        const load = { kind };
        for (const key of loadKeys[kind]) load[key] = '0';
        reshaped(appendedText(state.text, tableLines('load', load)));
      });
    }
    $('open').addEventListener('change', (event) => openFile(event.target.files[0]));
    const main = $('main');
    main.addEventListener('dragover', (event) => {
      event.preventDefault();
      main.classList.add('dropping');
    });
    main.addEventListener('dragleave', () => main.classList.remove('dropping'));
    main.addEventListener('drop', (event) => {
      event.preventDefault();
      main.classList.remove('dropping');
      openFile(event.dataTransfer.files[0]);
    });
    $('save-beam').addEventListener('click', () => save('beam.toml', 'application/toml', state.text));
    $('save-svg').addEventListener('click', () => {
      if (state.lastGood) save('beam.svg', 'image/svg+xml', state.lastGood.svg);
    });
    $('save-json').addEventListener('click', () => {
      if (state.lastGood) save('beam.json', 'application/json', state.lastGood.json);
    });
    $('print').addEventListener('click', () => window.print());
    window.addEventListener('hashchange', () => {
      const text = beamFromAddress();
      if (text !== null && text !== state.text) setText(text, { rebuildForm: true });
    });
    const first = beamFromAddress();
    setText(first !== null ? first : stored !== null ? stored : example, { rebuildForm: true });
    document.body.dataset.ready = 'true';
  }

  Module.onRuntimeInitialized = start;
})();
