// Page script of the account probe: as a new user would in the desktop window, opens the account
// dialog, creates an account with a name, e-mail and password on the local cloud stack, then saves
// the design on screen to the cloud. Reports each step; any refused connection is reported too.
(() => {
  const post = (message) => window.webkit.messageHandlers.accountProbe.postMessage(message);
  const refused = [];
  document.addEventListener('securitypolicyviolation', (e) => refused.push(`${e.effectiveDirective} ${e.blockedURI}`));
  // A first start offers the cloud backup over the page; this device has already skipped it.
  if (localStorage.getItem('tessaline-cloud-prompt-dismissed') === null) {
    localStorage.setItem('tessaline-cloud-prompt-dismissed', 'skipped');
    localStorage.setItem('tessaline-cloud-prompt-version', '0.3.1');
  }
  const EMAIL = `desk-${Date.now()}@example.com`;
  const PASSWORD = 'quilt1234';
  const started = performance.now();
  const $ = (selector) => document.querySelector(selector);
  const button = (root, text) => [...(root || document).querySelectorAll('button')].find((b) => b.textContent.trim() === text);
  const text = (selector) => $(selector)?.textContent.trim() ?? null;
  const until = (what, test, seconds = 60) =>
    new Promise((resolve, reject) => {
      const timer = setInterval(() => {
        const found = test();
        if (found) {
          clearInterval(timer);
          resolve(found);
        } else if (performance.now() - started > seconds * 1000) {
          clearInterval(timer);
          reject(new Error(`waited for ${what}; error shown: ${text('.account-error')}; refused: ${refused.join(', ')}`));
        }
      }, 100);
    });
  // React reads what the native value setter wrote, then the input event.
  const type = (field, value) => {
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, value);
    field.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const placeholder = (root, name) => root.querySelector(`input[placeholder="${name}"]`);

  async function run() {
    (await until('the account button', () => $('.auth-section button'))).click();
    const dialog = await until('the account dialog', () => $('[role="dialog"]'));
    (await until('the sign-up link', () => button(dialog, 'New here? Create an account'))).click();
    await until('the sign-up form', () => text('[role="dialog"] h2') === 'Create Account');
    type(placeholder(dialog, 'Display name (optional)'), 'Dee');
    type(placeholder(dialog, 'Email address'), EMAIL);
    type(placeholder(dialog, 'Password'), PASSWORD);
    type(placeholder(dialog, 'Confirm password'), PASSWORD);
    button(dialog, 'Create Account').click();
    await until('the signed-in account', () => text('[role="dialog"] h2') === 'Your Account' && text('.auth-section') === 'Dee');
    post({ phase: 'signed-up', email: EMAIL, header: text('.auth-section') });
    button(dialog, 'Close').click();

    (await until('the projects button', () => $('.project-manager > .btn'))).click();
    const dropdown = await until('the projects drop-down', () => $('.project-dropdown'));
    const cloudTab = [...dropdown.querySelectorAll('[role="tab"]')].find((t) => t.textContent.trim() === 'Cloud');
    cloudTab.click();
    type(await until('the name field', () => placeholder(dropdown, 'Project name...')), 'Desk quilt');
    (await until('the save button', () => button(dropdown, 'Save'))).click();
    await until('the saved project', () => text('.project-manager > .btn') === 'Projects: Desk quilt', 90);
    post({ phase: 'saved', email: EMAIL, button: text('.project-manager > .btn'), refused });
  }
  window.addEventListener('load', () => run().catch((e) => post({ phase: 'failed', error: String(e.message || e), refused })));
})();
