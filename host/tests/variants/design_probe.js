// Page script of the design probe: a 40 x 40 wall of "double-nine-patch" blocks, every region cut
// from one of forty photo fabrics, kept by the app across a restart of the desktop program.
//   first start, first load:  stops the app, stores the design the way the app keeps it, reloads;
//   first start, second load: waits for the wall, adds a row through the app ("Rows +"), waits until
//                             the app has stored the 41-row design, reports "saved";
//   second start:             waits for the wall, reports what it shows and what storage holds.
(() => {
  const STATE = 'tessaline-host-design-probe';
  const SIDE = 40;
  const PHOTOS = 40;
  const SCOPE = 'local';
  const SEED_BODY = 'large-wall-local-probe-seed';
  const post = (message) => window.webkit.messageHandlers.designProbe.postMessage(message);
  const fail = (phase, error) => post({ phase, error: String(error && error.message ? error.message : error) });
  const started = performance.now();
  // The app's own warnings and errors reach the test's log, so a failure says what went wrong.
  for (const level of ['error', 'warn']) {
    const original = console[level];
    console[level] = (...args) => {
      try {
        post({ phase: 'console', level, text: args.map((a) => (a?.stack ? `${a.message} ${a.stack}` : String(a))).join(' ').slice(0, 800) });
      } catch {
        // The log is best effort.
      }
      original.apply(console, args);
    };
  }

  const REGIONS = ['side-top', 'side-right', 'side-bottom', 'side-left'];
  for (const corner of ['tl', 'tr', 'c', 'bl', 'br']) for (let i = 1; i <= 9; i++) REGIONS.push(`${corner}-${i}`);
  const fabricId = (i) => `fabric-1765971${String(i).padStart(6, '0')}-photo`;

  function openDb() {
    return new Promise((resolve, reject) => {
      const open = indexedDB.open('tessaline-db', 2);
      // Made as the page makes it, so the app finds every store it expects.
      open.onupgradeneeded = () => {
        for (const name of ['fabric-images', 'project-images', 'global-fabrics']) {
          if (!open.result.objectStoreNames.contains(name)) open.result.createObjectStore(name);
        }
      };
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
  }
  function request(db, mode, run) {
    return new Promise((resolve, reject) => {
      const tx = db.transaction('fabric-images', mode);
      const req = run(tx.objectStore('fabric-images'));
      tx.oncomplete = () => resolve(req.result);
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error);
    });
  }

  // A photo-like print: a warm or cool ground with scattered flowers, 1200 x 900, as a JPEG.
  function photo(i) {
    const canvas = document.createElement('canvas');
    canvas.width = 1200;
    canvas.height = 900;
    const g = canvas.getContext('2d');
    const hue = (i * 37) % 360;
    g.fillStyle = `hsl(${hue}, 55%, 70%)`;
    g.fillRect(0, 0, 1200, 900);
    let seed = i + 1;
    const random = () => {
      seed = (seed * 16807) % 2147483647;
      return seed / 2147483647;
    };
    for (let k = 0; k < 400; k++) {
      g.fillStyle = `hsl(${(hue + 120 + random() * 120) % 360}, 60%, ${30 + random() * 40}%)`;
      g.beginPath();
      g.arc(random() * 1200, random() * 900, 6 + random() * 30, 0, Math.PI * 2);
      g.fill();
    }
    return canvas.toDataURL('image/jpeg', 0.85);
  }

  function design() {
    const blocks = [];
    for (let row = 0; row < SIDE; row++) {
      for (let col = 0; col < SIDE; col++) {
        const n = row * SIDE + col;
        blocks.push({
          id: `block-${n + 1}`,
          templateId: 'double-nine-patch',
          rotation: 0,
          row,
          col,
          fabricAssignments: REGIONS.map((regionId, r) => ({
            regionId,
            fabricId: fabricId(((n + r) % PHOTOS) + 1),
            rotation: 0,
            scale: 1,
          })),
        });
      }
    }
    const wall = {
      rows: SIDE,
      cols: SIDE,
      blockSizeInches: 9,
      layout: 'straight',
      settingTriangles: [],
      settingFabricId: null,
      blocks,
    };
    const fabrics = [];
    for (let i = 1; i <= PHOTOS; i++) fabrics.push({ id: fabricId(i), name: `Garden Print ${i}`, color: 'multi' });
    return { wall, fabrics };
  }

  async function seed() {
    const { wall, fabrics } = design();
    const images = Object.create(null);
    for (let i = 1; i <= PHOTOS; i++) images[fabricId(i)] = photo(i);
    const wallText = JSON.stringify(wall);
    const db = await openDb();
    await request(db, 'readwrite', (s) => s.put(images, `current-${SCOPE}`));
    await request(db, 'readwrite', (s) => s.put(wallText, SEED_BODY));
    db.close();
    localStorage.setItem(`tessaline-wall-${SCOPE}`, JSON.stringify({ tessalineWallBody: SEED_BODY, length: wallText.length }));
    localStorage.setItem(`tessaline-fabrics-${SCOPE}`, JSON.stringify(fabrics));
    // A first start offers the cloud backup over the page; this device has already skipped it.
    localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
    localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
    localStorage.setItem(STATE, 'seeded');
    post({ phase: 'seeded', wallChars: wallText.length, ms: Math.round(performance.now() - started) });
    location.reload();
  }

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  async function until(what, test, seconds) {
    for (let t = 0; t < seconds * 10; t++) {
      const value = test();
      if (value) return value;
      if (t % 100 === 99) post({ phase: 'waiting', what, size: sizeShown(), regions: regionsDrawn() });
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${what}`);
  }
  // The size as the wall shows it, with its times sign as an x.
  const sizeShown = () => (document.querySelector('.size-display')?.textContent ?? '').replace('×', 'x');
  // Blocks are pictures: each placed block shown is one block view in its cell.
  const regionsDrawn = () => document.querySelectorAll('.design-wall-canvas .quilt-block').length;
  /** The design's photos the wall has decoded and draws from (its element says how many). */
  const photosReady = () => Number(document.querySelector('.design-wall-canvas')?.dataset.photosReady ?? 0);

  async function storedWall() {
    const text = localStorage.getItem(`tessaline-wall-${SCOPE}`);
    if (text === null) return null;
    const named = text.length < 500 && text.includes('tessalineWallBody') ? JSON.parse(text).tessalineWallBody : null;
    if (!named) return { form: 'value', wall: JSON.parse(text) };
    const db = await openDb();
    const body = await request(db, 'readonly', (s) => s.get(named));
    db.close();
    return { form: 'database', key: named, wall: typeof body === 'string' ? JSON.parse(body) : null };
  }

  async function change() {
    await until('the stored wall', () => sizeShown() === `${SIDE} x ${SIDE}` && regionsDrawn() >= SIDE * SIDE, 600);
    const shownAfter = Math.round(performance.now() - started);
    const button = [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Rows +');
    if (!button) throw new Error('no "Rows +" button');
    button.click();
    await until('the added row', () => sizeShown() === `${SIDE + 1} x ${SIDE}`, 120);
    let stored = null;
    // The wall key changes when the app stores the new wall; until then nothing is read from the
    // database, so the probe's own reads do not hold up the app's writes.
    const seedRecord = localStorage.getItem(`tessaline-wall-${SCOPE}`);
    for (let t = 0; t < 1800; t++) {
      if (t % 100 === 99) post({ phase: 'waiting', what: 'the stored 41-row wall', notice: document.querySelector('.storage-notice')?.textContent ?? null });
      if (localStorage.getItem(`tessaline-wall-${SCOPE}`) !== seedRecord) {
        stored = await storedWall();
        if (stored?.wall?.rows === SIDE + 1) break;
      }
      await sleep(100);
    }
    if (stored?.wall?.rows !== SIDE + 1) throw new Error('the app never stored the 41-row wall');
    localStorage.setItem(STATE, 'changed');
    post({ phase: 'saved', form: stored.form, shownMs: shownAfter, ms: Math.round(performance.now() - started) });
  }

  async function report() {
    await until('the changed wall', () => sizeShown() === `${SIDE + 1} x ${SIDE}` && regionsDrawn() >= SIDE * SIDE, 600);
    const shownMs = Math.round(performance.now() - started);
    const stored = await storedWall();
    const wall = stored?.wall;
    const db = await openDb();
    const images = await request(db, 'readonly', (s) => s.get(`current-${SCOPE}`));
    db.close();
    const kept = images ? Object.keys(images).filter((id) => String(images[id]).startsWith('data:image/jpeg;base64,')) : [];
    const fabrics = JSON.parse(localStorage.getItem(`tessaline-fabrics-${SCOPE}`) ?? '[]');
    const assignments = wall ? wall.blocks.reduce((n, b) => n + b.fabricAssignments.length, 0) : 0;
    await until('the photos', () => photosReady() >= SIDE, 600);
    post({
      phase: 'restored',
      size: sizeShown(),
      form: stored?.form ?? null,
      rows: wall?.rows ?? null,
      cols: wall?.cols ?? null,
      blocks: wall?.blocks.length ?? null,
      assignments,
      fabrics: fabrics.length,
      images: kept.length,
      regionsDrawn: regionsDrawn(),
      photosDrawn: photosReady(),
      shownMs,
    });
  }

  const state = localStorage.getItem(STATE);
  post({ phase: 'start', state, href: location.href });
  if (state === null) {
    // The app must not start on this load: it would race the seeding.
    window.stop();
    seed().catch((error) => fail('seeded', error));
  } else if (state === 'seeded') {
    change().catch((error) => fail('saved', error));
  } else {
    report().catch((error) => fail('restored', error));
  }
})();
